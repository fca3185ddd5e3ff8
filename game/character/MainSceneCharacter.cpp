#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/PuppetRenderer.h"
#include "game/character/PetSounds.h"
#include "game/character/PetTouch.h"
#include "game/character/PetTrackers.h"
#include "game/core/PlayerManager.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/character/MainSceneCharacter.h"
#include "game/character/PetPuppet.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr float kTouchDepth = 1;  // world units: deep enough for a ray from any camera angle
constexpr Vec2 kPetOrigin{300, 582};  // where the pet's feet stand in its picture
constexpr float kPetPixelsPerUnit = 100;

// "TukVolume" mutes the voice alone, "Zvuk" every sound of the pet.
engine::AudioMixer& voiceMixer(engine::World& world) {
  engine::AudioMixer& mixer = world.system<engine::AudioEngine>().mixer("KarakterZvuk");
  mixer.addGroup("Zvuk");
  mixer.addGroup("Tuk", "Zvuk");
  mixer.exposeVolume("Zvuk", "Zvuk");
  mixer.exposeVolume("TukVolume", "Tuk");
  mixer.exposeVolume("MasterVolume", "Master");
  return mixer;
}

Rect unite(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The touch areas the house switches, each from rectangles of the rig on the part it follows:
// both feet make one area on the body, and the soap takes the whole pet.
struct TouchArea {
  const char* object;
  GameObject* RoomManager::*field;
  const char* part;
  const char* rects[2];  // united; none at all: every rectangle of the rig
  bool trigger;
};
const TouchArea kTouchAreas[] = {
    {"playCollider", &RoomManager::playCollider, "belly", {"belly"}, false},
    {"eatCollider", &RoomManager::eatCollider, "head", {"mouth"}, true},
    {"headCollider", &RoomManager::headCollider, "head", {"head"}, false},
    {"handColliderLeft", &RoomManager::handColliderLeft, "arm_left", {"hand_left"}, false},
    {"handColliderRight", &RoomManager::handColliderRight, "arm_right", {"hand_right"}, false},
    {"footCollider", &RoomManager::footCollider, "body", {"foot_right", "foot_left"}, false},
    {"RepCollider", &RoomManager::RepCollider, "tail", {"tail"}, false},
    {"soapCollider", &RoomManager::soapCollider, "body", {}, true},
};

Rect areaRect(const TouchArea& area, const std::map<std::string, PetTouchRect>& rig) {
  std::optional<Rect> united;
  const auto add = [&](const Rect& r) { united = united ? unite(*united, r) : r; };
  if (!area.rects[0])
    for (const auto& [name, touch] : rig) add(touch.rect);
  for (const char* name : area.rects)
    if (auto found = name ? rig.find(name) : rig.end(); found != rig.end()) add(found->second.rect);
  // Without the rig's rectangles the pet is still touchable as a whole.
  return united.value_or(Rect{150, 60, 300, 520});
}

// A box over the rectangle, on the part's bone so that it moves with the part.
GameObject& touchArea(engine::World& world, GameObject& character, const engine::PuppetRenderer* puppet,
                      const TouchArea& area, const Rect& rect) {
  engine::Transform* bone = puppet ? puppet->bone(area.part) : nullptr;
  Vec2 pivot = kPetOrigin;
  if (bone)
    for (const auto& part : puppet->parts())
      if (part.name == area.part) pivot = part.pivot;
  GameObject& object = world.createObject(area.object, bone ? bone : &character.transform());
  const Vec2 centre = (rect.center() - pivot) * (1 / kPetPixelsPerUnit);
  object.transform().setLocalPosition({centre.x, -centre.y, 0});
  const Vec2 size = rect.size() * (1 / kPetPixelsPerUnit);
  object.addComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, kTouchDepth}).setTrigger(area.trigger);
  return object;
}

}  // namespace

void buildCharacter(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  GameObject& character = ctx.character;
  auto& player = *ctx.bootstrap.getComponent<PlayerManager>();
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();

  // The puppet's bones must exist before the animator's first step binds the clips to them.
  const engine::PuppetRenderer* puppet = buildPetPuppet(world, character);
  player.anim = addPetAnimator(character);
  player.KarakterZvuk = &voiceMixer(world);
  buildPetSounds(character, *player.KarakterZvuk);

  const auto rig = loadPetTouchRects();
  for (const TouchArea& area : kTouchAreas)
    room.*area.field = &touchArea(world, character, puppet, area, areaRect(area, rig));
  // The mouth opens for food and the body takes soap only when those are offered.
  room.eatCollider->setActive(false);
  room.soapCollider->setActive(false);
  player.eatCollider = room.eatCollider;
  room.Character = &character;
  buildPetTouch(world, room, ctx.hudCanvas, puppet);
  buildPetTrackers(character, puppet);
}

}  // namespace game::scenes
