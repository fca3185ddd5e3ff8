#include "game/hygiene/WashParts.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/BathroomTriggers.h"
#include "game/hygiene/ShowerController.h"
#include "game/hygiene/TeethParts.h"
#include "game/hygiene/Soap.h"
#include "game/hygiene/UnistyTrigger.h"
#include "game/hygiene/WaterDrop.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kDropTemplate = "Prefabs/Unistivac";
constexpr int kFoamOrder = 12;  // over the pet, under the soap and the shower
constexpr int kWaterOrder = 14;
// The foam's bubbles, in the pet's own units from its feet: each stands in a column of its own
// across the body (arms, cheeks, head, chest, belly), so the water from above reaches every one
// of them instead of stopping at the bubble over it.
constexpr Vec2 kBubbles[] = {{-0.19f, 4.6f}, {-0.57f, 4.1f}, {0.57f, 1.9f}, {-0.94f, 3.3f}, {0.94f, 3.4f},
                             {0.19f, 1.0f},  {-1.32f, 2.4f}, {1.32f, 2.6f}, {-1.7f, 1.6f},  {1.7f, 1.5f}};
// What water and soap touch of a bubble: a narrow column, with the foam drawn round it.
constexpr Vec3 kBubbleBox{0.2f, 0.95f, 1.5f};
constexpr Vec2 kBubbleSize{1.1f, 0.95f};
// The box over the pet the shower is held in, and where the soap rests (world units).
constexpr float kShowerMinX = 0.4f, kShowerMaxX = 3.2f, kShowerMinY = -1.2f, kShowerMaxY = 1.6f;
constexpr Vec3 kSoapRest{-1.1f, -6.4f, 0};
// The bathroom's volumes start at the pet's plane and reach away from the camera, so they meet
// the foam and the water without lying in front of anything a player touches.
constexpr float kBehindTouches = 1.5f;

engine::SpriteRenderer& picture(GameObject& object, const char* sprite, Vec2 size, int order) {
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setSortingOrder(order);
  return renderer;
}

engine::ParticleEmitter& bubbleBurst(engine::World& world, const std::string& name, engine::Transform& parent,
                                     Vec3 at, float spread) {
  GameObject& object = world.createObject(name, &parent);
  object.transform().setLocalPosition(at);
  auto& burst = object.addComponent<engine::ParticleEmitter>(48);
  burst.setSprite(engine::Picture::load("props/bubble"));
  burst.setSortingOrder(kWaterOrder + 1);
  burst.setRate(14);
  burst.setLifetime(1.4f);
  burst.setStartSpeed(1.2f);
  burst.setStartSize(0.32f);
  burst.setSpread(spread);
  burst.setGravityModifier(-0.15f);
  burst.setFadeOut(true);
  burst.setEmitting(false);
  return burst;
}

// The foam sits on the pet; the whole of it shrinks away when the pet shakes it off.
void buildFoam(engine::World& world, GameObject& character) {
  GameObject& foam = world.createObject("Foam", &character.transform());
  auto& shrink = foam.addComponent<engine::Animator>(engine::AnimatorController::load("anim/foam.json"));
  int n = 0;
  for (const Vec2 at : kBubbles) {
    GameObject& bubble = world.createObject("SoapBubble" + std::to_string(++n), &foam.transform());
    bubble.setTag(care::kBubbleTag);
    bubble.transform().setLocalPosition({at.x, at.y, -0.2f});
    picture(bubble, "props/foam", kBubbleSize, kFoamOrder).setEnabled(false);
    auto& box = bubble.addComponent<engine::BoxCollider>(kBubbleBox);
    box.setTrigger(true);
    box.setEnabled(false);
    bubble.addComponent<UnistyTrigger>().Soap1 = &shrink;
  }
}

void registerDrop() {
  engine::Resources::registerTemplate(kDropTemplate, [](engine::World& world) -> GameObject& {
    GameObject& drop = world.createObject("Unistivac(Clone)");
    drop.setTag("Unistivac");
    picture(drop, "props/water_drop", {0.22f, 0.33f}, kWaterOrder);
    drop.addComponent<engine::BoxCollider>(Vec3{0.1f, 0.3f, 0.6f});
    drop.addComponent<WaterDrop>();
    return drop;
  });
}

Soap& buildSoap(engine::World& world, GameObject& wc, RoomManager& room) {
  GameObject& bar = world.createObject("Sapun", &wc.transform());
  bar.setTag("sapun");
  bar.transform().setLocalPosition(kSoapRest);
  picture(bar, "props/soap", {1.35f, 0.99f}, kFoamOrder + 6);
  bar.addComponent<engine::BoxCollider>(Vec3{1.5f, 1.1f, 1.5f}).setTrigger(true);
  auto& hum = bar.addComponent<engine::AudioSource>();
  hum.setClip(care::sound("soap"));
  hum.setLoop(true);
  GameObject& lather = world.createObject("SoapZvuk", &bar.transform());
  bubbleBurst(world, "SoapLather", lather.transform(), {0, 0.3f, 0}, 70).setEmitting(true);
  auto& soap = bar.addComponent<Soap>();
  soap.soapCollider = room.soapCollider;
  soap.SoapZvuk = &lather;
  // The pet's body, which the soap hums against, fills its soap area.
  if (room.soapCollider)
    if (auto* area = room.soapCollider->getComponent<engine::BoxCollider>()) {
      GameObject& body = world.createObject("SoundColl", &room.soapCollider->transform());
      body.addComponent<engine::BoxCollider>(area->size()).setTrigger(true);
    }
  // Leftover lather in the dish melts away once the pet wears foam.
  GameObject& suds = world.createObject("SoapSuds", &wc.transform());
  suds.transform().setLocalPosition(kSoapRest + Vec3{0, 0.45f, 0.1f});
  suds.transform().setLocalScale({2.6f, 2.6f, 1});
  picture(suds, "props/suds", {0.5f, 0.25f}, kFoamOrder + 5);
  suds.addComponent<fade>();
  return soap;
}

void buildShower(engine::World& world, RoomManager& room, Soap& soap) {
  GameObject& head = *room.Shower;
  head.addComponent<engine::BoxCollider>(Vec3{1.3f, 1.3f, 1.5f});
  auto& noise = head.addComponent<engine::AudioSource>();
  noise.setClip(care::sound("shower"));
  noise.setLoop(true);
  auto& shower = head.addComponent<ShowerController>();
  shower.soap = &soap;
  shower.After = room.After;
  shower.emit = room.ShowerEffect ? room.ShowerEffect->getComponent<engine::ParticleEmitter>() : nullptr;
  shower.Bubble = &bubbleBurst(world, "Bubble", head.transform(), {-0.4f, -0.5f, 0}, 40);
  shower.Bubble1 = &bubbleBurst(world, "Bubble1", head.transform(), {0, -0.6f, 0}, 25);
  shower.Bubble2 = &bubbleBurst(world, "Bubble2", head.transform(), {0.4f, -0.5f, 0}, 40);
  shower.Unistivac = kDropTemplate;
  shower.minX = kShowerMinX;
  shower.maxX = kShowerMaxX;
  shower.minY = kShowerMinY;
  shower.maxY = kShowerMaxY;
}

// Drops that miss the pet end on the floor; foam in the pet's volume tells the dish's suds to go.
void buildTriggers(engine::World& world, GameObject& wc, const RoomManager& room) {
  const Vec3 feet = room.CharacterWCPostion;
  GameObject& floor = world.createObject("ShowerFloor", &wc.transform());
  floor.transform().setPosition(feet + Vec3{0, -1.0f, kBehindTouches});
  floor.addComponent<engine::BoxCollider>(Vec3{5, 0.8f, 2 * kBehindTouches}).setTrigger(true);
  floor.addComponent<BubbleDestroyer>();
  floor.addComponent<DestroySoap>();
  GameObject& body = world.createObject("FoamVolume", &wc.transform());
  body.transform().setPosition(feet + Vec3{0, 2.2f, kBehindTouches});
  body.addComponent<engine::BoxCollider>(Vec3{3.4f, 4.4f, 2 * kBehindTouches}).setTrigger(true);
  body.addComponent<ParticleCollider>();
}

}  // namespace

void buildWash(engine::World& world, RoomManager& room, GameObject& character) {
  if (!room.WC || !room.Shower) return;
  registerDrop();
  buildFoam(world, character);
  Soap& soap = buildSoap(world, *room.WC, room);
  buildShower(world, room, soap);
  buildTriggers(world, *room.WC, room);
  buildToothMug(world, *room.WC);
}

}  // namespace game
