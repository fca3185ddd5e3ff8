#include "game/character/PetTouch.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/character/DragObject.h"
#include "game/character/HandTouch.h"
#include "game/character/HeadTouch.h"
#include "game/character/NovoGrebanje.h"
#include "game/character/OciUdarac.h"
#include "game/character/Play.h"
#include "game/character/Rep.h"
#include "game/character/foottouchl.h"
#include "game/character/touchFoot.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr engine::Vec3 kEyeBox{1.0f, 1.1f, 1};  // the rig's eye areas
// In front of the head's box, so the eye is what a touch there finds first.
constexpr float kEyeLift = -0.3f;
constexpr engine::Vec2 kScratchSize{420, 360};

// The foot area covers both feet: it keeps the pet's right foot (the half on the viewer's
// left) and a child takes the left one.
void splitFeet(engine::World& world, GameObject& feet) {
  auto* both = feet.getComponent<engine::BoxCollider>();
  if (!both) return;
  const engine::Vec3 size{both->size().x / 2, both->size().y, both->size().z};
  const engine::Vec3 centre = both->center();
  both->setSize(size);
  both->setCenter({centre.x - size.x / 2, centre.y, centre.z});
  feet.addComponent<touchFoot>();
  GameObject& left = world.createObject("FootLeft", &feet.transform());
  left.addComponent<engine::BoxCollider>(size, engine::Vec3{centre.x + size.x / 2, centre.y, centre.z});
  left.addComponent<foottouchl>();
}

void addEyes(engine::World& world, GameObject& headArea, const engine::PuppetRenderer* puppet, engine::Animator* anim) {
  auto* head = headArea.getComponent<HeadTouch>();
  for (const auto& [part, name] : {std::pair{"eye_right", "d"}, std::pair{"eye_left", "l"}}) {
    const engine::Transform* bone = puppet ? puppet->bone(part) : nullptr;
    if (!bone) continue;
    const engine::Vec3 at = bone->localPosition() - headArea.transform().localPosition();
    GameObject& eye = world.createObject(name, &headArea.transform());
    eye.transform().setLocalPosition({at.x, at.y, kEyeLift});
    eye.addComponent<engine::BoxCollider>(kEyeBox);
    auto& poke = eye.addComponent<OciUdarac>();
    poke.Karakter = anim;
    poke.head = head;
  }
}

// Claw marks across the screen; a tap wipes them.
GameObject& scratchOverlay(engine::World& world, GameObject& hudCanvas) {
  GameObject& overlay = world.createObject("Grebe", &hudCanvas.transform());
  auto& box = overlay.addComponent<engine::RectTransform>();
  box.setSizeDelta(kScratchSize);
  overlay.addComponent<engine::Image>().setSprite("props/scratch");
  auto& wipe = overlay.addComponent<NovoGrebanje>();
  wipe.Grebe = &overlay;
  overlay.addComponent<engine::Button>().addClick(wipe, "GrebeDestroy");
  overlay.setActive(false);
  return overlay;
}

// The curtain's picture is its own, or that of the piece the furniture hangs on it; every
// curtain of the catalogue has one size, so the collider fits whichever the player chooses.
const GameObject* curtainPicture(const GameObject& curtain) {
  if (curtain.getComponent<engine::SpriteRenderer>()) return &curtain;
  for (const engine::Transform* child : curtain.transform().children())
    if (child->gameObject().getComponent<engine::SpriteRenderer>()) return &child->gameObject();
  return nullptr;
}

}  // namespace

void buildPetTouch(engine::World& world, RoomManager& room, GameObject& hudCanvas, const engine::PuppetRenderer* puppet) {
  engine::Animator* anim = room.Character ? room.Character->getComponent<engine::Animator>() : nullptr;
  if (room.headCollider) {
    room.headCollider->addComponent<HeadTouch>();
    addEyes(world, *room.headCollider, puppet, anim);
  }
  GameObject& scratch = scratchOverlay(world, hudCanvas);
  for (GameObject* hand : {room.handColliderLeft, room.handColliderRight})
    if (hand) hand->addComponent<HandTouch>().Grebe = &scratch;
  if (room.footCollider) splitFeet(world, *room.footCollider);
  if (room.RepCollider) room.RepCollider->addComponent<Rep>();
  if (room.playCollider) room.playCollider->addComponent<Play>();
}

void addCurtainDrag(GameObject& curtain, const RoomManager& room) {
  if (const GameObject* shown = curtainPicture(curtain)) {
    const engine::Vec2 size = shown->getComponent<engine::SpriteRenderer>()->size();
    const engine::Vec3 at = shown == &curtain ? engine::Vec3{} : shown->transform().localPosition();
    curtain.addComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, 1}, engine::Vec3{at.x, at.y, -0.5f});
  }
  auto& rustle = curtain.addComponent<engine::AudioSource>();
  rustle.setClip(room.ShowerCurtainClose);
  rustle.setVolume(0.4f);
  auto& drag = curtain.addComponent<DragObject>();
  // Between drawn shut over the shower and gathered at the wall.
  if (room.ZavesaZatvorena && room.ZavesaOtvorena) {
    drag.minPosition = room.ZavesaZatvorena->position().x;
    drag.maxPosition = room.ZavesaOtvorena->position().x;
  }
}

}  // namespace game
