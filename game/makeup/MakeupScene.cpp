/*
 * Builds the whole makeup scene in one pass and wires its parts together by pointer. The pet comes
 * first, with trigger colliders on its head that take colour; then come the palettes, whose
 * brushes drive the pet's animator, and last the eraser and the UI. SminkaSelect collects the
 * palettes, the eraser and the face colliders, while SminkanjeManager holds one record per brush
 * in a list for each category. The order of the steps matters, because later ones use the objects
 * made earlier.
 */
#include "game/makeup/MakeupScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/makeup/Dragsminka.h"
#include "game/makeup/EnterSminka.h"
#include "game/makeup/EnterSminkaobraz.h"
#include "game/makeup/EnterSminkausta.h"
#include "game/makeup/LipsShown.h"
#include "game/makeup/MakeupSceneUi.h"
#include "game/makeup/OpenBuy.h"
#include "game/makeup/SminkaSelect.h"
#include "game/makeup/SminkanjeManager.h"
#include "game/character/PetPuppet.h"
#include "game/character/Rotateheadsminka.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float kPetScale = 1.7f;
constexpr Vec3 kPetAt{0, -6.2f, 0};
constexpr float kPaletteY = -7.6f;
// Each entry names the brush object, which is how its colour is told, and also completes its
// picture's path. The order must match kPrices, which is read with the same index.
constexpr const char* kColours[] = {"belo", "zeleno", "purple", "yellow", "blue"};
// Brush 0 comes free; the others cost more the further along the palette.
constexpr int kPrices[] = {0, 40, 50, 60, 80};
// Over every layer of the pet: the tray, then the brushes on it, the eraser, the locks.
constexpr int kTrayOrder = scenes::kPetDrawLayers;
// With the tray at order T, the brushes draw at T + 4, the eraser at T + 5 and the locks at T + 7,
// so a lock covers its brush.
constexpr int kBrushOrder = kTrayOrder + 4;
constexpr int kEraserOrder = kBrushOrder + 1;
constexpr int kLockOrder = kBrushOrder + 3;

// What each brush colour looks like on a face part, by category.
struct Shades {
  // The initialisers below are positional, so their order must stay white, green, purple, yellow,
  // blue. Alpha differs by part: 0.9 on the lids, 1 on the lips and 0.7 on the cheeks, which lets
  // the most skin show through.
  Color white, green, purple, yellow, blue;
};
constexpr Shades kLidShades{{1, 0.97f, 0.98f, 0.9f}, {0.49f, 0.84f, 0.64f, 0.9f}, {0.66f, 0.55f, 0.9f, 0.9f},
                            {0.98f, 0.84f, 0.36f, 0.9f}, {0.45f, 0.71f, 0.93f, 0.9f}};
constexpr Shades kLipShades{{0.98f, 0.8f, 0.86f, 1}, {0.45f, 0.78f, 0.6f, 1}, {0.62f, 0.3f, 0.62f, 1},
                            {0.96f, 0.55f, 0.35f, 1}, {0.4f, 0.55f, 0.9f, 1}};
constexpr Shades kCheekShades{{1, 0.9f, 0.92f, 0.7f}, {0.6f, 0.88f, 0.72f, 0.7f}, {0.8f, 0.62f, 0.92f, 0.7f},
                              {1, 0.78f, 0.55f, 0.7f}, {0.6f, 0.78f, 0.98f, 0.7f}};

// With no parent the object stands at the root, so its local position is its world position.
GameObject& sprite(engine::World& world, std::string name, GameObject* parent, Vec3 at, std::string picture, int order,
                   float scale = 1) {
  GameObject& object = world.createObject(std::move(name), parent ? &parent->transform() : nullptr);
  object.transform().setLocalPosition(at);
  object.transform().setLocalScale({scale, scale, 1});
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(picture);
  renderer.setSortingOrder(order);
  return object;
}

// Makes one face part that takes colour. Target must have the Oko material and the five colour
// fields, as the types derived from SminkaTarget do. The box suits the wide lips; lids and cheeks
// get a sphere of radius 0.5. Either way the collider is a trigger.
template <class Target>
Target& target(engine::World& world, GameObject& head, const char* name, Vec3 at, const char* material,
               const Shades& shades, bool box) {
  GameObject& object = world.createObject(name, &head.transform());
  object.transform().setLocalPosition(at);
  engine::Collider* collider = box ? static_cast<engine::Collider*>(&object.addComponent<engine::BoxCollider>(Vec3{1.3f, 0.6f, 1}))
                                   : &object.addComponent<engine::SphereCollider>(0.5f);
  collider->setTrigger(true);
  auto& part = object.addComponent<Target>();
  part.Oko = engine::Resources::material(material);
  part.whiteC = shades.white;
  part.greenC = shades.green;
  part.purpleC = shades.purple;
  part.yellowC = shades.yellow;
  part.blueC = shades.blue;
  return part;
}

struct Pet {
  GameObject* object = nullptr;
  engine::Animator* anim = nullptr;
};

Pet buildPet(engine::World& world, SminkaSelect& select) {
  GameObject& character = world.createObject("Character");
  character.transform().setPosition(kPetAt);
  character.transform().setLocalScale({kPetScale, kPetScale, 1});
  scenes::buildPetPuppet(world, character);
  Pet pet{&character, scenes::addPetAnimator(character)};
  engine::Transform* head = character.transform().find("body/head");
  // Without a head bone the pet comes back with no face parts: the colliders in select are left
  // unset and LipsShown is not attached.
  if (!head) return pet;
  // Points on the head bone, in pet-picture pixels from its pivot (300, 340), y up.
  const auto at = [](float x, float y) { return Vec3{(x - 300) / 100, (340 - y) / 100, 0}; };
  // at(366, 185) gives (0.66, 1.55): 100 pixels make a unit and y is flipped. The pet's left lid
  // is on the picture's right, which agrees with Dragsminka taking positive x as left.
  auto& leftLid = target<EnterSminka>(world, head->gameObject(), EnterSminka::kLeftLid, at(366, 185), "levooko",
                                      kLidShades, false);
  auto& rightLid = target<EnterSminka>(world, head->gameObject(), "sminkad", at(234, 185), "desnooko", kLidShades, false);
  // Both lids share the pet's animator, so pressing either one plays its eye's state on the same
  // pet.
  leftLid.Karakter = rightLid.Karakter = pet.anim;
  select.kapakl = leftLid.gameObject().getComponent<engine::Collider>();
  select.kapakd = rightLid.gameObject().getComponent<engine::Collider>();
  select.obrazl = target<EnterSminkaobraz>(world, head->gameObject(), "obrazl", at(408, 288), "leviobraz", kCheekShades, false)
                      .gameObject().getComponent<engine::Collider>();
  select.obrazd = target<EnterSminkaobraz>(world, head->gameObject(), "obrazd", at(192, 288), "desniobraz", kCheekShades, false)
                      .gameObject().getComponent<engine::Collider>();
  // The lip object and its material have different names; the colour goes by the material's.
  select.usne = target<EnterSminkausta>(world, head->gameObject(), "usne", at(300, 296), "usta", kLipShades, true)
                    .gameObject().getComponent<engine::Collider>();
  // Needs the finished puppet, since it looks up "body/head/lips". It fetches the material "usta"
  // by name, as the lip target above does, so the two names must change together.
  LipsShown::attach(character);
  return pet;
}

// Dragsminka plays "pocetna" on this animator at a press and "vrati" at release, so the controller
// needs both states.
engine::Animator* brushAnimator(GameObject& brush) {
  return &brush.addComponent<engine::Animator>(engine::AnimatorController::load("anim/makeup_brush.json"));
}

// One palette: a brush per colour, each with its lock.
template <class Record>
GameObject& palette(engine::World& world, const char* name, const char* kind, std::vector<Record>& records,
                    engine::Animator* pet, bool lipstick) {
  GameObject& tray = world.createObject(name);
  sprite(world, std::string(name) + "Tray", &tray, {0, kPaletteY - 0.2f, 1}, "ui/panel", kTrayOrder, 1.0f)
      .transform()
      .setLocalScale({1.55f, 0.55f, 1});
  for (size_t i = 0; i < std::size(kColours); ++i) {
    // The five brushes stand at x = -3.6, -1.8, 0, 1.8 and 3.6.
    const float x = -3.6f + 1.8f * float(i);
    GameObject& brush = sprite(world, kColours[i], &tray, {x, kPaletteY, 0},
                               std::string("makeup/") + kind + "_" + kColours[i], kBrushOrder, 0.9f);
    if (lipstick) brush.setTag(Dragsminka::kLipstickTag);
    // The same resting angles that Dragsminka restores on release; change them in both places.
    brush.transform().setLocalEulerAngles({0, 0, lipstick ? 0.f : -30.f});
    auto& drag = brush.addComponent<Dragsminka>();
    drag.slika = brush.getComponent<engine::SpriteRenderer>();
    drag.karakter = pet;
    drag.skala = brushAnimator(brush);
    Record record;
    // At most 1.6 across, less than the 1.8 between brushes, so neighbouring touch areas do not
    // overlap.
    record.Objekat = &brush.addComponent<engine::SphereCollider>(0.8f);
    record.Pare = kPrices[i];
    GameObject& lock = sprite(world, std::string(kColours[i]) + "Lock", &tray, {x, kPaletteY, -0.5f}, "ui/lock", kLockOrder, 0.9f);
    // The lock carries i, which is also its record's index as long as the list came in empty.
    lock.addComponent<OpenBuy>().Broj = int(i);
    lock.addComponent<engine::SphereCollider>(0.7f);
    record.LockImage = &lock;
    records.push_back(record);
  }
  return tray;
}

}  // namespace

void buildMakeupScene(engine::World& world) {
  engine::Camera::createFlatMain(world, 9.6f, 10).setClipPlanes(0.3f, 100);
  sprite(world, "Background", nullptr, {0, 0, 10}, "rooms/wardrobe", -100);
  GameObject& vanity = sprite(world, "Vanity", nullptr, {0, -4.2f, 5}, "makeup/vanity", -50, 1.05f);
  GameObject& shopObject = world.createObject("SminkanjeManager");
  // Must exist before the pet, because buildPet stores the face colliders in it.
  auto& select = shopObject.addComponent<SminkaSelect>();
  const Pet pet = buildPet(world, select);
  // The pet keeps its face to the vanity's mirror, so the parts being made up hold still.
  if (engine::Transform* head = pet.object->transform().find("body/head"))
    head->gameObject().addComponent<Rotateheadsminka>().target = &vanity.transform();
  auto& shop = shopObject.addComponent<SminkanjeManager>();
  shop.sminkaa = &select;
  // The palettes need the pet's animator for their brushes and the shop's lists for their records.
  // Passing true tags the brushes as lipsticks and stands them upright.
  select.usta = &palette(world, "usta", "lipstick", shop.KarminLista, pet.anim, true);
  select.Oci = &palette(world, "Oci", "shadow", shop.SenkaLista, pet.anim, false);
  select.obrazi = &palette(world, "obrazi", "blush", shop.RumeniloLista, pet.anim, false);
  // Dragsminka knows the eraser by this object name alone. It gets no record and no lock, so it
  // has no price.
  GameObject& eraser = sprite(world, Dragsminka::kEraser, nullptr, {4.2f, -4.2f, 0}, "makeup/eraser", kEraserOrder, 0.8f);
  eraser.transform().setLocalEulerAngles({0, 0, 90});
  auto& rub = eraser.addComponent<Dragsminka>();
  rub.slika = eraser.getComponent<engine::SpriteRenderer>();
  rub.karakter = pet.anim;
  rub.skala = brushAnimator(eraser);
  eraser.addComponent<engine::SphereCollider>(0.8f);
  select.gumica = &eraser;
  buildMakeupUi(world, shop, select);
}

}  // namespace game
