/*
 * Drives the game for tests by passing time, focus and taps on to an engine harness, with a
 * recording bridge in place of the real plugin. Much of the game's state lives in statics, so
 * resetStatics clears it before the world is built and again after it is gone, through the first
 * member of the class. A test loads a scene, moves time on with step or run, then looks at the
 * managers or the labels. The manager accessors all start from the player held by Managers, so
 * they need a scene that has set one up.
 */
#include "HeadlessGame.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/colorswitch/SwitchScript.h"
#include "game/minigames/dropthebox/DropTheBox.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/PlayerControl.h"
#include "game/minigames/towerjump/TowerJumpMain.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"
#include "game/needs/EatManager.h"
#include "game/needs/HappinesMiniGames.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/Stroksi.h"
#include "game/needs/WCManager.h"
#include "game/plugin/Ads.h"
#include "game/plugin/NotificationManager.h"
#include "game/rooms/LightToggle.h"
#include "game/feeding/DragFood.h"
#include "game/hygiene/BathroomTriggers.h"
#include "game/hygiene/Soap.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/GameScenes.h"

namespace support {
namespace {

// One layer with four states and no transitions: the needs can set their parameters and play a
// state by name, but a parameter alone moves it nowhere. The names are kept exactly as spelled,
// "Iddle" included, since states and parameters are looked up by text.
constexpr const char* kPlainPetController = R"({
  "parameters": [
    {"name": "Food", "type": "float"}, {"name": "Play", "type": "float"},
    {"name": "Wc", "type": "float"}, {"name": "Spavaj", "type": "float"}
  ],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "1_Idle"}, {"name": "Iddle Sleep"}, {"name": "Iddle WC"}, {"name": "Get out wc"}
  ]}]
})";

}  // namespace

// Each class puts back its own statics, and this list ties them together. A new class with statics
// has to be added here, or its values carry over from one test into the next in the same process.
void resetStatics() {
  game::Managers::resetStatics();
  game::MiniGames::resetStatics();
  game::NumberShooterMain::resetStatics();
  game::ObstacleScript::resetStatics();
  game::PlayerControl::resetStatics();
  game::DropTheBox::resetStatics();
  game::ColorSwitch::resetStatics();
  game::SwitchScript::resetStatics();
  game::WhackAMoleMain::resetStatics();
  game::TowerJumpMain::resetStatics();
  game::LightToggle::resetStatics();
  engine::AnimatorController::clearCache();
  game::Ads::resetStatics();
  game::NotificationManager::resetStatics();
  game::Loading::resetStatics();
  game::Stroksi::resetStatics();
  game::HappinesMiniGames::resetStatics();
  game::RoomManager::resetStatics();
  game::DragFood::resetStatics();
  game::Soap::resetStatics();
  game::ParticleCollider::resetStatics();
  engine::Application::reset();
  engine::Resources::reset();
}

engine::LocalDateTime at(int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second};
}

HeadlessGame::HeadlessGame(engine::Prefs* store)
    : harness_(store ? std::make_unique<engine::Harness>(*store) : std::make_unique<engine::Harness>()) {
  // Emptied for each game, so a test that searches the log finds only messages of its own run.
  engine::Log::clear();
  // The bridge is built on the world and handed to the scenes as a plain pointer. It must
  // therefore exist before they are registered, while plugin_ keeps the ownership.
  plugin_ = std::make_unique<engine::RecordingPluginBridge>(world());
  game::scenes::registerGameScenes(world(), plugin_.get());
}

// The world goes first: its last disable hooks still save into the store, read the clock and
// may call the plugin.
HeadlessGame::~HeadlessGame() { harness_.reset(); }

void HeadlessGame::load(std::string_view scene) {
  world().loadScene(scene);
  step(1);
}

void HeadlessGame::step(int frames, float dt) { harness_->step(frames, dt); }

void HeadlessGame::run(float seconds, float dt) { harness_->advance(seconds, dt); }

void HeadlessGame::enterHouseFromStartScene() {
  load(game::scenes::kStartSceneName);
  // The start scene gets 1.1 s, about eleven coarse frames, before its button is pressed.
  run(1.1f);
  click("ButtonClick");
  step(1);
}

void HeadlessGame::loseFocus() { harness_->focus(false); }

void HeadlessGame::regainFocus() { harness_->focus(true); }

void HeadlessGame::click(std::string_view objectName) {
  // find is used here and not findAny, so a hidden button cannot be clicked. A missing object, or
  // one without a RectTransform, only logs an error and sends no tap, and the test goes on to its
  // next check.
  engine::GameObject* object = world().find(objectName);
  engine::RectTransform* box = object ? object->getComponent<engine::RectTransform>() : nullptr;
  if (!box) {
    engine::Log::error("test click: no active UI object " + std::string(objectName));
    return;
  }
  // The tap goes to a point on the screen and not to the object, so whatever the UI finds at that
  // point takes the press.
  harness_->tap(box->screenRect().center());
}

// Dereferenced unchecked, as are the needs below that go through it: call these only once a scene
// with the pet is loaded.
game::PlayerManager& HeadlessGame::player() const { return *game::Managers::Player(); }
game::EatManager& HeadlessGame::eat() const { return *player().eat; }
game::PlayManager& HeadlessGame::play() const { return *player().play; }
game::SleepManager& HeadlessGame::sleep() const { return *player().sleep; }
game::WCManager& HeadlessGame::wc() const { return *player().wc; }

engine::Animator& HeadlessGame::animator() {
  game::PlayerManager& pet = player();
  // The plain controller is added only when the pet has no animator yet. It is stored in pet.anim,
  // so later calls return the same one and the game's code sees it too.
  if (!pet.anim) {
    engine::GameObject* character = world().findAny("Character");
    pet.anim = &character->addComponent<engine::Animator>(
        engine::AnimatorController::fromText(kPlainPetController, "plain pet"));
  }
  return *pet.anim;
}

std::string HeadlessGame::textOf(std::string_view objectName) const {
  // findAny also reaches labels in hidden menus, so a score can be read after its menu has closed.
  // For a missing label the returned text carries the name, so a failed comparison says which one
  // was not found.
  engine::GameObject* object = harness_->world().findAny(objectName);
  engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<no text " + std::string(objectName) + ">";
}

}  // namespace support
