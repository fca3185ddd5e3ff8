/*
 * Assembles the brushing objects in code and wires them together. Drawing orders stack sink,
 * froth, brush and mug from back to front. The brush is built before the mouth because it owns the
 * scrubbing source that the mouth's trigger starts and stops. The house's mug is built separately,
 * as a child of the WC.
 */
#include "game/hygiene/TeethParts.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/CareGuards.h"
#include "game/hygiene/Teeth.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;

// The pet stands behind the sink, so the basin draws over its legs.
constexpr int kSinkOrder = 10;
constexpr int kPasteOrder = 20;  // over the pet's face
constexpr int kBrushOrder = 30;
constexpr Vec3 kBrushRest{2.9f, -2.2f, -0.5f};
// Directly below the brush's rest. With centred pictures the brush reaches down to -2.2 - 1.575 =
// -3.775 and the mug up to -3.3 + 0.8 = -2.5, so the mug, drawn in front, hides the handle's lower
// end.
constexpr Vec3 kMugAt{2.9f, -3.3f, 0};
constexpr Vec3 kSinkAt{0, -6.0f, 0};

// Adds a new renderer at each call, so call it once per object.
engine::SpriteRenderer& picture(GameObject& object, const char* sprite, engine::Vec2 size, int order) {
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setSortingOrder(order);
  return renderer;
}

// The position is local: relative to the parent if one is given, otherwise in world units.
GameObject& placed(engine::World& world, const char* name, Vec3 at, engine::Transform* parent = nullptr) {
  GameObject& object = world.createObject(name, parent);
  object.transform().setLocalPosition(at);
  return object;
}

void paste(engine::World& world, const TeethScenePets& pets, engine::AudioSource& scrub) {
  // Hung on the bone, the mouth's volume and the froth under it move with the pet's head
  // animation.
  GameObject& mouth = placed(world, "Usta", pets.mouthAt, pets.mouthBone);
  // A trigger volume lets the brush pass into the mouth and report its entry and exit to
  // Enterzubi.
  mouth.addComponent<engine::BoxCollider>(pets.mouthSize).setTrigger(true);
  GameObject& froth = placed(world, "Pasta", {0, -0.05f, -0.2f}, &mouth.transform());
  picture(froth, "props/paste_foam", {1.5f, 0.82f}, kPasteOrder);
  auto& anim = froth.addComponent<engine::Animator>(engine::AnimatorController::load("anim/paste.json"));
  auto& enter = mouth.addComponent<Enterzubi>();
  enter.pasta = &anim;
  // Enterzubi keeps a bare pointer to a source on the brush, so the brush has to live as long as
  // the mouth.
  enter.scrub = &scrub;
}

}  // namespace

UISoundPlayer& buildBrushing(engine::World& world, const TeethScenePets& pets) {
  picture(placed(world, "Sink", kSinkAt), "props/sink", {5.2f, 3.8f}, kSinkOrder);
  picture(placed(world, "ZubiMug", kMugAt), "props/tooth_mug", {1.5f, 1.6f}, kBrushOrder + 1);
  GameObject& brush = placed(world, "Cetkica", kBrushRest);
  picture(brush, "props/toothbrush", {0.9f, 3.15f}, kBrushOrder);
  // One volume for the whole brush: the finger takes it, and its head reaches into the mouth.
  brush.addComponent<engine::BoxCollider>(Vec3{0.9f, 3.2f, 1});
  // The brush is already at its rest when this is added, because Dragzubi notes its return
  // position in onCreate.
  auto& drag = brush.addComponent<Dragzubi>();
  drag.skala = &brush.addComponent<engine::Animator>(engine::AnimatorController::load("anim/toothbrush.json"));
  drag.karakter = pets.pet;
  auto& scrub = brush.addComponent<engine::AudioSource>();
  scrub.setClip(care::sound("brushing"));
  // Enterzubi starts the clip only on entry, so it must loop to last as long as the brush stays
  // in.
  scrub.setLoop(true);
  paste(world, pets, scrub);

  GameObject& sounds = world.createObject("UISoundPlayer");
  // The source goes on first, since UISoundPlayer looks it up in its onCreate.
  sounds.addComponent<engine::AudioSource>();
  auto& player = sounds.addComponent<UISoundPlayer>();
  player.ConfirmationSound = care::sound("click");
  player.CoinSound = care::sound("purchase");
  player.NextRoom = care::sound("next_room");
  return player;
}

void buildToothMug(engine::World& world, GameObject& wc) {
  GameObject& mug = placed(world, "solja", {-2.35f, -2.45f, 0}, &wc.transform());
  picture(mug, "props/tooth_mug_full", {0.9f, 1.5f}, -8);
  mug.addComponent<engine::BoxCollider>(Vec3{1.1f, 1.6f, 1});
  mug.addComponent<solja>();
}

}  // namespace game
