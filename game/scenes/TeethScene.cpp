// The teeth scene: the pet at the bathroom sink, the toothbrush in its mug, and the way back.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hygiene/Teeth.h"
#include "game/hygiene/TeethParts.h"
#include "game/scenes/GameScenes.h"
#include "game/base/HudStyle.h"
#include "game/character/PetPuppet.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

// Half of the wall picture's 19.2 height, so the picture fills the flat camera's view from top to
// bottom.
constexpr float kHalfHeight = 9.6f;
constexpr float kPetScale = 1.1f;
constexpr engine::Vec3 kPetFeet{0, -6.9f, 0};
constexpr float kPetPixelsPerUnit = 100;

// Where the rig's mouth sits on its part, in that part's units.
TeethScenePets petMouth(engine::GameObject& pet, const engine::PuppetRenderer* puppet) {
  // These defaults place the mouth 2.9 above the pet's own origin; they stand whenever the rig
  // offers no usable mouth, so the caller gets a bone in every case.
  TeethScenePets pets;
  pets.mouthBone = &pet.transform();
  pets.mouthAt = {0, 2.9f, 0};
  const auto rig = loadPetTouchRects();
  const auto mouth = rig.find("mouth");
  // The bone stays null without a puppet, without a "mouth" rectangle, or when the puppet has no
  // bone for that part.
  engine::Transform* bone = puppet && mouth != rig.end() ? puppet->bone(mouth->second.part) : nullptr;
  if (!bone) return pets;
  for (const auto& part : puppet->parts())
    if (part.name == mouth->second.part) {
      // The rectangle is in pixels and the bone works in units from the part's pivot. With a
      // centre of (130, 90) and a pivot of (100, 150), the difference (30, -60) becomes (0.3,
      // -0.6), and flipping y below gives a mouth at (0.3, 0.6).
      const engine::Vec2 centre = (mouth->second.rect.center() - part.pivot) * (1 / kPetPixelsPerUnit);
      const engine::Vec2 size = mouth->second.rect.size() * (1 / kPetPixelsPerUnit);
      pets.mouthBone = bone;
      pets.mouthAt = {centre.x, -centre.y, 0};
      pets.mouthSize = {size.x, size.y, 1};
    }
  return pets;
}

void buildWayBack(engine::World& world, UISoundPlayer& sounds) {
  engine::GameObject& canvas = uiCanvas(world, "TeethCanvas", 0);
  engine::GameObject& back = uiElement(world, "BackToHouse", canvas.transform(), {0, -820}, {380, 140});
  back.addComponent<engine::Image>().setSprite("ui/button");
  uiLabel(world, "BackToHouseText", back.transform(), {0, 0}, {380, 140}, "Done", 50).setColor(kHudInk);
  auto& button = back.addComponent<engine::Button>();
  button.addClick(sounds, "PlayConfirmationSound");
  // The lambda keeps a reference to the world, so the world must outlive this button.
  button.addClick([&world] { world.loadScene(kMainSceneIndex); });
  uiLabel(world, "TeethHint", canvas.transform(), {0, 860}, {900, 110}, "Brush the teeth!", 56).setColor(kHudInk);
}

}  // namespace

void buildTeethScene(engine::World& world) {
  engine::Camera::createFlatMain(world, kHalfHeight, 10).setClipPlanes(0.3f, 100);
  engine::GameObject& wall = world.createObject("TeethWall");
  wall.transform().setPosition({0, 0, 5});
  auto& picture = wall.addComponent<engine::SpriteRenderer>();
  picture.setSprite("rooms/teeth");
  picture.setSize({10.8f, 19.2f});
  picture.setSortingOrder(-100);

  engine::GameObject& pet = world.createObject("Character");
  pet.transform().setPosition(kPetFeet);
  pet.transform().setLocalScale({kPetScale, kPetScale, kPetScale});
  const engine::PuppetRenderer* puppet = buildPetPuppet(world, pet, {.makeup = false});
  // The puppet has to be built first, since the mouth is looked up among its parts and bones;
  // petMouth also accepts a null puppet.
  TeethScenePets pets = petMouth(pet, puppet);
  pets.pet = addPetAnimator(pet);
  // The argument is evaluated first, so the brushing set-up exists before the way back, whose
  // button plays its confirmation through the sound player returned here.
  buildWayBack(world, buildBrushing(world, pets));
}

}  // namespace game::scenes
