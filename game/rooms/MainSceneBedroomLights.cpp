#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/ArrangementView.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/LightToggle.h"
#include "game/rooms/LightsManager.h"
#include "game/rooms/RoomManager.h"
#include "game/base/HudStyle.h"
#include "game/rooms/LightsSettingsScenes.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec3;

// The lamp stands behind the bed's right end: its light cone behind it, the glow over its
// lantern, all behind the bed. The night tints the whole room and the pet; the stars shine
// on top of it.
constexpr int kConeOrder = kBehindPetOrder - 3;
constexpr int kLampOrder = kBehindPetOrder - 2;
constexpr int kGlowOrder = kBehindPetOrder - 1;
constexpr int kNightOrder = kInFrontOfPetOrder + 30;
constexpr int kStarsOrder = kNightOrder + 1;

constexpr engine::Vec2 kLampBottom{950, 1400};  // room-picture pixels
// The lantern's centre above the lamp's, in world units.
constexpr Vec3 kLanternOffset{0, 0.6f, 0};
constexpr float kLanternReach = 1.2f;
constexpr engine::Color kLampLight{0.984f, 0.867f, 0.471f, 1};
// The night picture is opaque; it covers the room at this much.
constexpr engine::Color kNightVeil{1, 1, 1, 0.62f};
constexpr int kStarFadeSteps = 10;

GameObject& sprite(engine::World& world, std::string name, engine::Transform& parent, Vec3 position,
                   std::string_view picture, int order) {
  GameObject& object = world.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(position);
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(picture);
  renderer.setSortingOrder(order);
  return object;
}

// The glow round the lantern with the cone of light falling from it; shown while lit.
GameObject& lampGlow(engine::World& world, GameObject& lamp) {
  GameObject& glow = sprite(world, "LampGlow", lamp.transform(), kLanternOffset, "props/glow", kGlowOrder);
  glow.transform().setLocalScale({1.3f, 1.3f, 1});
  // The cone's narrow top meets the lantern's bottom.
  GameObject& cone = sprite(world, "LampLightCone", glow.transform(), {0, -2.45f, 0}, "props/lamp_light", kConeOrder);
  cone.transform().setLocalScale({0.38f, 0.38f, 1});
  return glow;
}

engine::ParticleEmitter& nightStars(engine::World& world, GameObject& bedroom) {
  GameObject& object = world.createObject("Stars", &bedroom.transform());
  object.transform().setLocalPosition({0, 3.2f, 0});
  auto& stars = object.addComponent<engine::ParticleEmitter>(48);
  stars.setSprite(engine::Picture::load("props/star"));
  stars.setSortingOrder(kStarsOrder);
  stars.setSpawnArea({9.5f, 7});
  stars.setRate(5);
  stars.setLifetime(2.5f);
  // Each star shines where it came out and dims in steps: the night redraws a star only when
  // it dims, not the room under every star on every frame.
  stars.setStartSpeed(0);
  stars.setFadeSteps(kStarFadeSteps);
  stars.setStartSize(0.4f);
  stars.setSpread(180);
  stars.setEmitting(false);
  return stars;
}

LightToggle& buildLamp(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  GameObject& lamp = prop(world, LightToggle::kObjectName, *room.BedRoom, "props/lamp", kLampBottom, kLampOrder);
  // The lamp's piece is the furniture's: it stands on this spot where the lamp stands.
  auto& own = *lamp.getComponent<engine::SpriteRenderer>();
  const float height = own.size().y;
  own.setSprite(engine::Picture{});
  world.createObject("LampItem", &lamp.transform()).transform().setLocalPosition({0, -height / 2, 0});
  auto& light = lamp.addComponent<engine::Light>();
  light.setColor(kLampLight);
  light.setIntensity(0.35f);
  lamp.addComponent<engine::AudioSource>().setClip(roomSound("light_switch"));
  auto& reach = lamp.addComponent<engine::SphereCollider>(kLanternReach, kLanternOffset);
  reach.setTrigger(true);
  ctx.bootstrap.getComponent<SleepManager>()->lampa = &reach;

  auto& toggle = lamp.addComponent<LightToggle>();
  toggle.lamp = &lamp.addComponent<engine::Animator>(engine::AnimatorController::load("anim/lamp.json"));
  toggle.lighteffect = &lampGlow(world, lamp);
  toggle._audioSrc = &world.createObject("LampSleepSound", &lamp.transform()).addComponent<engine::AudioSource>();
  toggle.Play = roomSound("fall_asleep");

  GameObject& night = sprite(world, "blackscreen", room.BedRoom->transform(), {0, 0, 0}, "props/dark_overlay", kNightOrder);
  night.getComponent<engine::SpriteRenderer>()->setColor(kNightVeil);
  night.setActive(false);
  toggle.blackscreen = &night;
  toggle.stars = &nightStars(world, *room.BedRoom);
  return toggle;
}

// The switch on the HUD works the lamp; it is the need HUD's, only wired and drawn here.
void wireLightSwitch(ArrangementView& arrangement, RoomManager& room, LightToggle& toggle) {
  if (!arrangement.prekidac) return;
  if (auto* picture = arrangement.prekidac->getComponent<engine::Image>()) picture->setSprite("props/switch_button");
  room.Prekidac = arrangement.prekidac->getComponent<engine::Button>();
  if (room.Prekidac) room.Prekidac->addClick(toggle, "Press");
}

// Offered while the pet sleeps and a video is ready: watch one and the pet is rested at once.
void speedUpButton(MainSceneContext& ctx, ArrangementView& arrangement) {
  GameObject& button = uiElement(ctx.world, "Speedup", ctx.hudCanvas.transform(), {-420, -560}, {160, 160});
  button.addComponent<engine::Image>().setSprite("ui/need_sleep");
  button.addComponent<engine::Button>().addClick(ctx.bootstrap, "SpeedUp");
  // Shown only in the dark room: cream words, as on the HUD's dark art.
  engine::Text& caption =
      uiLabel(ctx.world, "SpeedupText", button.transform(), {0, -100}, {240, 50}, "Sleep faster", 30);
  caption.setColor(kHudCream);
  caption.setBold(true);
  button.setActive(false);
  arrangement.Speedup = &button;
}

}  // namespace

void buildBedroomLights(MainSceneContext& ctx) {
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  auto& arrangement = *ctx.bootstrap.getComponent<ArrangementView>();
  LightToggle& toggle = buildLamp(ctx, room);
  wireLightSwitch(arrangement, room, toggle);
  speedUpButton(ctx, arrangement);
  ctx.world.createObject("LightsManager").addComponent<LightsManager>();
}

}  // namespace game::scenes
