/*
 * Builds the pet's working parts on the character object: the animator, the voice mixer and the
 * child objects whose colliders mark its body areas. buildCharacter leaves pointers to them in
 * PlayerManager and RoomManager, which must already be on the bootstrap because they are used
 * unchecked. The areas are children of the character and so move with it.
 */
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "game/core/PlayerManager.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/MainSceneContext.h"
#include "game/scenes/MainSceneParts.h"

namespace game::scenes {
namespace {

constexpr const char* kController = "anim/character.json";

// The controller comes with the character's art; until it is there the pet stands still.
engine::Animator* addAnimator(engine::GameObject& character) {
  // A missing file and a controller that fails to load both end in null, so code that uses
  // player.anim must allow for a pet without an animator.
  if (!std::filesystem::exists(engine::AnimatorController::assetRoot() / kController)) return nullptr;
  auto controller = engine::AnimatorController::load(kController);
  return controller ? &character.addComponent<engine::Animator>(std::move(controller)) : nullptr;
}

// "TukVolume" mutes the voice alone, "Zvuk" every sound of the pet.
engine::AudioMixer& voiceMixer(engine::World& world) {
  engine::AudioMixer& mixer = world.system<engine::AudioEngine>().mixer("KarakterZvuk");
  mixer.addGroup("Zvuk");
  // The second argument names the parent group, so "Zvuk" is added first.
  mixer.addGroup("Tuk", "Zvuk");
  mixer.exposeVolume("Zvuk", "Zvuk");
  // The exposed name comes first, then the group it controls: setting "TukVolume" acts on "Tuk".
  mixer.exposeVolume("TukVolume", "Tuk");
  mixer.exposeVolume("MasterVolume", "Master");
  return mixer;
}

// `position` is relative to the character's origin. `trigger` is true for the mouth and soap areas
// and false for the other boxes.
engine::GameObject& touchArea(engine::World& world, engine::GameObject& character, const char* name,
                              engine::Vec3 position, engine::Vec3 size, bool trigger) {
  engine::GameObject& area = world.createObject(name, &character.transform());
  area.transform().setLocalPosition(position);
  area.addComponent<engine::BoxCollider>(size).setTrigger(trigger);
  return area;
}

}  // namespace

void buildCharacter(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  engine::GameObject& character = ctx.character;
  auto& player = *ctx.bootstrap.getComponent<PlayerManager>();
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();

  player.anim = addAnimator(character);
  player.KarakterZvuk = &voiceMixer(world);

  room.playCollider = &touchArea(world, character, "playCollider", {0, 0, 0}, {1.2f, 1.4f, 1}, false);
  room.eatCollider = &touchArea(world, character, "eatCollider", {0, 0.55f, -0.4f}, {0.4f, 0.3f, 0.5f}, true);
  // Built by hand because touchArea makes boxes only and the head is a sphere.
  engine::GameObject& head = world.createObject("headCollider", &character.transform());
  head.transform().setLocalPosition({0, 1.1f, 0});
  head.addComponent<engine::SphereCollider>(0.6f);
  room.headCollider = &head;
  room.handColliderLeft = &touchArea(world, character, "handColliderLeft", {-0.7f, 0.2f, 0}, {0.35f, 0.35f, 0.5f}, false);
  room.handColliderRight = &touchArea(world, character, "handColliderRight", {0.7f, 0.2f, 0}, {0.35f, 0.35f, 0.5f}, false);
  room.footCollider = &touchArea(world, character, "footCollider", {0, -0.9f, 0}, {0.8f, 0.3f, 0.5f}, false);
  room.RepCollider = &touchArea(world, character, "RepCollider", {0.6f, -0.5f, 0.2f}, {0.4f, 0.4f, 0.4f}, false);
  // Same centre as playCollider but wider and taller, 1.3 by 1.6 against 1.2 by 1.4, so it
  // encloses that box.
  room.soapCollider = &touchArea(world, character, "soapCollider", {0, 0, 0}, {1.3f, 1.6f, 1}, true);
  // The mouth opens for food and the body takes soap only when those are offered.
  room.eatCollider->setActive(false);
  room.soapCollider->setActive(false);
  // Both managers point to one mouth object, so switching it through either is seen by both.
  player.eatCollider = room.eatCollider;
  room.Character = &character;
}

}  // namespace game::scenes
