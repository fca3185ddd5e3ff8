#include "game/character/GymBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/GymWorkOut.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr engine::Vec2 kHintAt{0, 420};
constexpr engine::Vec2 kHintSize{760, 190};
constexpr engine::Color kHintInk{0.30f, 0.21f, 0.28f, 1};
// The treadmill's belt: a little lower than the pet's usual spot in the gym.
constexpr engine::Vec3 kOnTheBelt{0, -0.12f, 0};
// From the shoulder to the middle of each paw in the rig.
constexpr engine::Vec3 kRightPaw{-0.21f, -0.63f, -0.1f};
constexpr engine::Vec3 kLeftPaw{0.21f, -0.63f, -0.1f};

GameObject& hint(engine::World& world, GameObject& hud) {
  GameObject& panel = world.createObject("MaxPotion", &hud.transform());
  auto& box = panel.addComponent<engine::RectTransform>();
  box.setSizeDelta(kHintSize);
  box.setAnchoredPosition(kHintAt);
  panel.addComponent<engine::Image>().setSprite("ui/panel");
  GameObject& words = world.createObject("MaxPotionText", &panel.transform());
  auto& wordsBox = words.addComponent<engine::RectTransform>();
  wordsBox.setAnchors({0, 0}, {1, 1});
  wordsBox.setSizeDelta({-60, -40});
  auto& text = words.addComponent<engine::Text>();
  text.setText("Too tired or hungry to train!\nSleep and eat first.");
  text.setFontSize(44);
  text.setBold(true);
  text.setColor(kHintInk);
  text.setAlignment(engine::TextAnchor::MiddleCenter);
  panel.setActive(false);
  return panel;
}

// The weights go into the paws, so they rise and fall with the arms.
void weightsInPaws(RoomManager& room) {
  const auto* puppet = room.Character ? room.Character->getComponent<engine::PuppetRenderer>() : nullptr;
  if (!puppet) return;
  for (auto [weight, arm, paw] : {std::tuple{room.Tegovi1, "arm_right", kRightPaw}, std::tuple{room.Tegovi2, "arm_left", kLeftPaw}}) {
    engine::Transform* bone = puppet->bone(arm);
    if (!weight || !bone) continue;
    weight->transform().setParent(bone, false);
    weight->transform().setLocalPosition(paw);
  }
}

void onClick(GameObject* icon, GymWorkOut& gym, const char* operation) {
  if (icon) icon->addComponent<engine::Button>().addClick(gym, operation);
}

}  // namespace

void buildGymWorkOut(engine::World& world, RoomManager& room) {
  if (!room.Gym || !room.HudCanvas) return;
  auto& gym = room.Gym->addComponent<GymWorkOut>();
  gym.TegIcon = room.TegoviIcon;
  gym.TrakaIcon = room.TrakaIcon;
  gym.MaxPotion = &hint(world, *room.HudCanvas);
  gym.Character = room.Character;
  gym.Tegovi1 = room.Tegovi1;
  gym.Tegovi2 = room.Tegovi2;
  gym.GymRun = room.GymRPosition + kOnTheBelt;
  gym.GymRunRotation = room.GymRotation;
  // The room picture fills the flat view exactly, so the camera keeps its pose: moving it
  // would show the edge of the picture.
  if (engine::Camera* camera = engine::Camera::main(world)) {
    gym.CameraGym = &camera->gameObject();
    gym.CameraGymPositionNormal = gym.CameraGymPositionRun = camera->transform().position();
    gym.CameraGymRotatioNormal = gym.CameraGymRotatioRun = camera->transform().eulerAngles();
  }
  weightsInPaws(room);
  onClick(room.TrakaIcon, gym, "Run");
  onClick(room.TegoviIcon, gym, "PressTegici");
}

}  // namespace game
