#include "HeadlessGame.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "game/core/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/minigames/MiniGames.h"
#include "game/needs/EatManager.h"
#include "game/needs/HappinesMiniGames.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/Stroksi.h"
#include "game/needs/WCManager.h"
#include "game/plugin/Ads.h"
#include "game/plugin/NotificationManager.h"
#include "game/rooms/LightToggle.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/GameScenes.h"

namespace support {
namespace {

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

void resetStatics() {
  game::Managers::resetStatics();
  game::MiniGames::resetStatics();
  game::LightToggle::resetStatics();
  engine::AnimatorController::clearCache();
  game::Ads::resetStatics();
  game::NotificationManager::resetStatics();
  game::Loading::resetStatics();
  game::Stroksi::resetStatics();
  game::HappinesMiniGames::resetStatics();
  game::RoomManager::resetStatics();
  engine::Application::reset();
  engine::Resources::reset();
}

engine::LocalDateTime at(int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second};
}

HeadlessGame::HeadlessGame(engine::Prefs* store) {
  resetStatics();
  engine::Log::clear();
  if (!store) {
    ownStore_ = engine::Prefs::inMemory();
    store = ownStore_.get();
  }
  prefs_ = store;
  engine::Prefs::setActive(prefs_);
  engine::Clock::setActive(&clock_);
  world_ = std::make_unique<engine::World>();
  plugin_ = std::make_unique<engine::RecordingPluginBridge>(*world_);
  game::scenes::registerGameScenes(*world_, plugin_.get());
}

// The world goes first: its last disable hooks still save into the store and read the clock.
HeadlessGame::~HeadlessGame() {
  world_.reset();
  engine::Clock::setActive(nullptr);
  engine::Prefs::setActive(nullptr);
  resetStatics();
}

void HeadlessGame::load(std::string_view scene) {
  world_->loadScene(scene);
  step(1);
}

void HeadlessGame::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world_->tick(dt);
}

void HeadlessGame::run(float seconds, float dt) {
  const double end = world_->time().time() + seconds - 1e-4;
  while (world_->time().time() < end) world_->tick(dt);
}

void HeadlessGame::enterHouseFromStartScene() {
  load(game::scenes::kStartSceneName);
  run(1.1f);
  click("ButtonClick");
  step(1);
}

void HeadlessGame::loseFocus() {
  world_->postFocus(false);
  step(1);
}

void HeadlessGame::regainFocus() {
  world_->postFocus(true);
  step(1);
}

void HeadlessGame::click(std::string_view objectName) {
  engine::GameObject* object = world_->find(objectName);
  engine::RectTransform* box = object ? object->getComponent<engine::RectTransform>() : nullptr;
  if (!box) {
    engine::Log::error("test click: no active UI object " + std::string(objectName));
    return;
  }
  const engine::Vec2 centre = box->screenRect().center();
  auto& input = world_->system<engine::Input>();
  input.setPointer(centre, true);
  step(1);
  input.setPointer(centre, false);
  step(1);
}

game::PlayerManager& HeadlessGame::player() const { return *game::Managers::Player(); }
game::EatManager& HeadlessGame::eat() const { return *player().eat; }
game::PlayManager& HeadlessGame::play() const { return *player().play; }
game::SleepManager& HeadlessGame::sleep() const { return *player().sleep; }
game::WCManager& HeadlessGame::wc() const { return *player().wc; }

engine::Animator& HeadlessGame::animator() {
  game::PlayerManager& pet = player();
  if (!pet.anim) {
    engine::GameObject* character = world_->findAny("Character");
    pet.anim = &character->addComponent<engine::Animator>(
        engine::AnimatorController::fromText(kPlainPetController, "plain pet"));
  }
  return *pet.anim;
}

std::string HeadlessGame::textOf(std::string_view objectName) const {
  engine::GameObject* object = world_->findAny(objectName);
  engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
  return text ? text->text() : "<no text " + std::string(objectName) + ">";
}

}  // namespace support
