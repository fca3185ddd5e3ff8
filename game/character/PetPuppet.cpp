/*
 * Assembles the pet's picture from the rig and loads its animator and touch rectangles.
 * buildPetPuppet() builds one body puppet, adds makeup quads, draws the pupils as quads and then
 * lifts some parts into extra puppets that share the same bones, so one animation moves all of
 * them. Parts drawn elsewhere are struck from a copy of the body's bone list, which is handed back
 * only at the end. Sorting orders above a common base decide what covers what.
 */
#include "game/character/PetPuppet.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "game/character/PlayHii.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::PuppetRenderer;
using engine::Vec2;

constexpr const char* kRig = "pet/rig";
constexpr const char* kRigFile = "art/pet/rig.json";
constexpr const char* kController = "anim/character.json";
// Item 1 of the eye colours, until the wardrobe gives the pupils another texture.
constexpr const char* kDefaultEyes = "Textures/wardrobe/eyes/wardrobe-eyes-1-Classic-Brown/";
constexpr Vec2 kMouthArea{120, 80};

// Sorting orders above the base. Parts in front of the pupils and the makeup are drawn by
// puppets of their own on the same bones, so a half-closed lid still covers its pupil.
enum Layer {
  kTrunkLayer = 0,
  kOutfitLayer = kPetOutfitLayer,  // none of the pet's own parts
  kBodyLayer = 2,
  kEyeLayer = 3,
  kLidLayer = 4,
  kLidColourLayer = 5,
  kMouthLayer = 6
};
// Orders run from 0 to 6 above the base, which makes the 7 that the header promises. A new layer
// on top has to raise kPetDrawLayers too, or things meant to stand before the pet would sink into
// it.
static_assert(kOutfitLayer == 1 && kMouthLayer + 1 == kPetDrawLayers);

struct LiftedPart {
  const char* part;
  Layer layer;
};
// Parts not named here stay in the body puppet at order 2. The trunk parts go to 0, which leaves
// order 1 free between them and the limbs for an outfit. A layer used here for the first time also
// needs its own liftLayer() call in buildPetPuppet(), or its parts stay in the body.
constexpr LiftedPart kLiftedParts[] = {
    {"tail", kTrunkLayer},        {"body", kTrunkLayer},       {"belly", kTrunkLayer},
    {"eyelid_right", kLidLayer},  {"eyelid_left", kLidLayer},  {"nose", kLidLayer},    {"lips", kLidLayer},
    {"mouth_smile", kMouthLayer}, {"mouth_open", kMouthLayer}, {"mouth_o", kMouthLayer}, {"mouth_sad", kMouthLayer},
};

struct Pupil {
  const char* part;
  const char* material;
  const char* texture;
};
constexpr Pupil kPupils[] = {{"pupil_right", kRightPupilMaterial, "right"}, {"pupil_left", kLeftPupilMaterial, "left"}};

// The pet's own sides: its right cheek is on the viewer's left.
struct Makeup {
  const char* part;
  const char* material;
  Layer layer;
};
// Cheek colour lies over the head at 2 and under the lids at 4. Lid and lip colour takes 5,
// directly over the lifted lids and lips, while the mouth shapes at 6 still cover it.
constexpr Makeup kMakeup[] = {
    {"cheek_right", "desniobraz", kEyeLayer}, {"cheek_left", "leviobraz", kEyeLayer},
    {"eyelid_right", "desnooko", kLidColourLayer}, {"eyelid_left", "levooko", kLidColourLayer},
    {"lips", "usta", kLidColourLayer},
};

// Picture pixels (y down) to world units (y up).
engine::Vec3 units(Vec2 pixels, float pixelsPerUnit) { return {pixels.x / pixelsPerUnit, -pixels.y / pixelsPerUnit, 0}; }

struct PartRef {
  const PuppetRenderer::Part* part = nullptr;
  engine::Transform* bone = nullptr;
  size_t index = 0;
};

// Searches by name and pairs the part with the bone at the same index. An unknown name gives null
// pointers and index 0, which is also a real index, so check the pointers before using it. The
// part pointer reaches into the puppet's own list and holds only while that list is unchanged.
PartRef find(const PuppetRenderer& puppet, std::string_view name) {
  for (size_t i = 0; i < puppet.parts().size(); ++i)
    if (puppet.parts()[i].name == name) return {&puppet.parts()[i], puppet.bones()[i], i};
  return {};
}

// A white silhouette of the part: tinted by a material, it lays that colour over the part.
std::shared_ptr<engine::Texture> silhouette(const PuppetRenderer::Part& part, engine::Rect& bounds) {
  const auto raster = engine::SvgRasterizer::shared().rasterize(part.picture.texture(), part.name, 1);
  if (!raster || raster->width <= 0) return nullptr;
  engine::Texture mask;
  mask.width = raster->width;
  mask.height = raster->height;
  mask.pixels = engine::SvgRasterizer::shared().pixels(*raster).rgba;
  // Only red, green and blue are overwritten; alpha keeps the part's outline and soft edges.
  for (size_t i = 0; i + 3 < mask.pixels.size(); i += 4) mask.pixels[i] = mask.pixels[i + 1] = mask.pixels[i + 2] = 255;
  bounds = raster->bounds;
  return engine::Resources::registerTexture("pet/makeup/" + part.name, std::move(mask));
}

// Lays a tinted copy of the part's shape over it, as a child of the part's bone so that it follows
// the animation. A part that is missing or cannot be rasterized is skipped without makeup.
void addMakeup(engine::World& world, const PuppetRenderer& body, const Makeup& makeup, int baseOrder) {
  const PartRef ref = find(body, makeup.part);
  if (!ref.part || !ref.bone) return;
  engine::Rect bounds;
  auto mask = silhouette(*ref.part, bounds);
  if (!mask) return;
  auto material = engine::Resources::material(makeup.material);
  // Only the mask is set here; the colour stays whatever the material holds.
  material->mainTexture = std::move(mask);
  GameObject& layer = world.createObject(std::string(makeup.part) + "Makeup", ref.bone);
  // The bone sits at the part's pivot, so the quad is shifted from there to the middle of the
  // drawn shape. With 100 pixels per unit, a centre 50 right of and 100 above the pivot, (50,
  // -100), becomes (0.5, 1).
  layer.transform().setLocalPosition(units(bounds.center() - ref.part->pivot, body.pixelsPerUnit()));
  auto& quad = layer.addComponent<engine::QuadRenderer>();
  quad.setMaterial(std::move(material));
  quad.setSize(bounds.size() * (1 / body.pixelsPerUnit()));
  quad.setSortingOrder(baseOrder + makeup.layer);
}

// The pupil is drawn as a quad on its bone; the bone still moves and hides it.
bool drawPupilWithMaterial(const PuppetRenderer& body, const Pupil& pupil, int baseOrder) {
  const PartRef ref = find(body, pupil.part);
  if (!ref.bone) return false;
  auto texture = engine::Resources::loadTexture(std::string(kDefaultEyes) + pupil.texture);
  if (!texture) return false;  // the puppet's own pupil stays
  auto material = engine::Resources::material(pupil.material);
  // A colour chosen earlier in this run stays.
  if (!material->mainTexture) material->mainTexture = texture;
  auto& quad = ref.bone->gameObject().addComponent<engine::QuadRenderer>();
  quad.setMaterial(std::move(material));
  // The size comes from the default picture even when the material keeps another texture.
  quad.setSize({float(texture->width) / body.pixelsPerUnit(), float(texture->height) / body.pixelsPerUnit()});
  quad.setSortingOrder(baseOrder + kEyeLayer);
  return true;
}

// Moves the parts of one layer out of the body puppet into a puppet of their own.
void liftLayer(engine::World& world, GameObject& character, PuppetRenderer& body, std::vector<engine::Transform*>& bones,
               Layer layer, int baseOrder) {
  auto& front = world.createObject("PetLayer" + std::to_string(layer), &character.transform())
                    .addComponent<PuppetRenderer>();
  front.setSortingOrder(baseOrder + layer);
  for (const LiftedPart& lifted : kLiftedParts) {
    // Looks in the body's own list, not in `bones`, so parts already struck from the copy can
    // still be found.
    const PartRef ref = find(body, lifted.part);
    if (lifted.layer != layer || !ref.part || !ref.bone) continue;
    // Keeps the part's order from the rig, so parts lifted together overlap as they did in the
    // body.
    front.addPart(ref.part->name, ref.part->picture, *ref.bone, ref.part->pivot, ref.part->order);
    // A part without a bone is no longer drawn by the body, which keeps it from showing twice.
    bones[ref.index] = nullptr;
  }
}

}  // namespace

// Makeup, pupils and lifted layers all look parts up in the body, so its bone list has to stay
// whole until they are done.
PuppetRenderer* buildPetPuppet(engine::World& world, GameObject& character, PetLookOptions options) {
  auto& body = character.addComponent<PuppetRenderer>();
  body.setSortingOrder(options.baseOrder + kBodyLayer);
  if (!body.build(kRig)) return nullptr;

  if (options.makeup)
    for (const Makeup& makeup : kMakeup) addMakeup(world, body, makeup, options.baseOrder);
  std::vector<engine::Transform*> bones = body.bones();
  // The index is used only after the pupil quad was made, which proves that find() had a match.
  // Otherwise the body goes on drawing its own pupil.
  for (const Pupil& pupil : kPupils)
    if (drawPupilWithMaterial(body, pupil, options.baseOrder)) bones[find(body, pupil.part).index] = nullptr;
  liftLayer(world, character, body, bones, kTrunkLayer, options.baseOrder);
  liftLayer(world, character, body, bones, kLidLayer, options.baseOrder);
  liftLayer(world, character, body, bones, kMouthLayer, options.baseOrder);
  // Must stay last: with the shortened list in place earlier, find() would return no bone for the
  // lifted parts, and the eyelids and lips would lose their makeup.
  body.setBones(std::move(bones));
  return &body;
}

void loadPetControllerInBackground() { engine::AnimatorController::loadInBackground(kController); }

// Registers PlayHii's hooks before loading the controller; buildPetSounds() later asks the
// animator for that hook. If the controller does not load, no Animator is added.
engine::Animator* addPetAnimator(GameObject& character) {
  PlayHii::registerHooks();
  auto controller = engine::AnimatorController::load(kController);
  return controller ? &character.addComponent<engine::Animator>(std::move(controller)) : nullptr;
}

std::map<std::string, PetTouchRect> loadPetTouchRects() {
  std::map<std::string, PetTouchRect> rects;
  const auto text = engine::Resources::readText(kRigFile);
  // Parsing without exceptions yields a discarded value for bad JSON, and an unread file yields
  // null. Both make the first at() throw, so they end in the same handler as a missing key or a
  // wrong type.
  const auto rig = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  try {
    for (const auto& [name, area] : rig.at("touch").items()) {
      const auto& r = area.at("rect");
      rects[name] = {area.at("part").get<std::string>(),
                     {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()}};
    }
    const auto& mouth = rig.at("markers").at("mouth");
    // The marker is the centre of the area: a mouth at (300, 400) gives a rectangle from (240,
    // 360), 120 wide and 80 high. It replaces any "mouth" among the touch areas.
    rects["mouth"] = {"head",
                      {mouth.at(0).get<float>() - kMouthArea.x / 2, mouth.at(1).get<float>() - kMouthArea.y / 2,
                       kMouthArea.x, kMouthArea.y}};
  } catch (const nlohmann::json::exception& e) {
    engine::Log::warning(std::string(kRigFile) + ": no touch areas (" + e.what() + ")");
    // Drops areas read before the error, so callers get the full set or none.
    rects.clear();
  }
  return rects;
}

}  // namespace game::scenes
