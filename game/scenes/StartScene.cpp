// The title screen: the living room behind the game's name, the pet idling on slowly turning
// light rays, the loading dots, and the start button once the house is ready behind it.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "game/core/SaveNotice.h"
#include "game/scenes/GameScenes.h"
#include "game/base/HudStyle.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/character/PetEffects.h"
#include "game/character/PetPuppet.h"
#include "game/plugin/PluginScenes.h"
#include "game/base/Spinner.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

// Places in pixels of the 1080 x 1920 room picture behind the title.
constexpr Vec2 kPetFeet{540, 1470};
constexpr Vec2 kRaysCentre{540, 1180};
constexpr Vec2 kSpinnerCentre{540, 1700};
constexpr Vec2 kTitleTop{540, 300};     // "Pocket"
constexpr Vec2 kTitleBottom{540, 500};  // "Critter"
constexpr Vec2 kTitleGlowCentre{540, 430};
constexpr engine::Vec3 kTitleGlowScale{5.2f, 2.8f, 1};

constexpr int kRaysOrder = kBehindPetOrder;
constexpr int kTitleOrder = kInFrontOfPetOrder;
constexpr float kRaysDegreesPerSecond = -8;
// Thirteen steps a second: a step moves the rays' bright middle by about two pixels at 1080 wide
// and their faint rim, nearly clear, by under six; the frames between steps redraw nothing of them.
constexpr float kRaysStepDegrees = 0.6f;
constexpr float kSpinnerDegreesPerSecond = -240;
constexpr float kSpinnerScale = 1.3f;
constexpr engine::Color kRaysTint{1, 1, 1, 0.85f};
constexpr engine::Color kShadowTint = paletteColour(0x83573E, 0.45f);
constexpr engine::Color kTitleGlowTint = paletteColour(0xFFFBF1, 0.95f);

// The name in gold with the art's cocoa outline, as if drawn: eight outline copies round the
// letters and a soft shadow below them.
constexpr engine::Color kTitleFill = paletteColour(0xFBDD78);
constexpr engine::Color kTitleOutline = paletteColour(0x5B3726);
constexpr engine::Color kTitleShadow = paletteColour(0x211E40, 0.35f);
constexpr int kOutlineCopies = 8;

engine::TextLabel& titleLayer(engine::World& world, GameObject& title, engine::Vec3 offset, engine::Color colour,
                              int order) {
  GameObject& layer = world.createObject("Layer", &title.transform());
  layer.transform().setLocalPosition(offset);
  auto& label = layer.addComponent<engine::TextLabel>();
  label.setColor(colour);
  label.setBold(true);
  label.setSortingOrder(order);
  return label;
}

void titleWord(engine::World& world, const char* name, const char* word, Vec2 centre, float height) {
  GameObject& title = world.createObject(name);
  title.transform().setPosition(worldAt(centre));
  const float outline = height * 0.06f;
  const auto set = [&](engine::TextLabel& label) {
    label.setText(word);
    label.setCharacterSize(height);
  };
  set(titleLayer(world, title, {outline * 0.6f, -outline * 1.8f, 0}, kTitleShadow, kTitleOrder));
  for (int i = 0; i < kOutlineCopies; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * float(i) / kOutlineCopies;
    set(titleLayer(world, title, {outline * std::cos(angle), outline * std::sin(angle), 0}, kTitleOutline,
                   kTitleOrder + 1));
  }
  set(titleLayer(world, title, {0, 0, 0}, kTitleFill, kTitleOrder + 2));
}

engine::SpriteRenderer& worldPicture(engine::World& world, const char* name, const char* sprite, Vec2 centre,
                                     int order) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(worldAt(centre));
  auto& renderer = object.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSortingOrder(order);
  return renderer;
}

void buildTitlePet(engine::World& world) {
  auto& shadow = worldPicture(world, "TitlePetShadow", "props/glow", kPetFeet, kBehindPetOrder + 1);
  shadow.setColor(kShadowTint);
  shadow.transform().setLocalScale({1.9f, 0.32f, 1});
  auto& rays = worldPicture(world, "TitleRays", "ui/levelup_rays", kRaysCentre, kRaysOrder);
  rays.setColor(kRaysTint);
  rays.gameObject().addComponent<Spinner>(kRaysDegreesPerSecond, kRaysStepDegrees);

  GameObject& pet = world.createObject("TitlePet");
  pet.transform().setPosition(worldAt(kPetFeet));
  buildPetPuppet(world, pet, {.makeup = false});
  buildPetEffects(world, pet);
  addPetAnimator(pet);
}

// A card over the title's upper half that says what became of the saved game, with a button
// to close it; it stays hidden while the save is fine.
void buildSaveNotice(engine::World& world, GameObject& canvas) {
  GameObject& card = uiElement(world, "SaveNotice", canvas.transform(), {0, 420}, {960, 560});
  card.addComponent<engine::Image>().setColor(paletteColour(0xFFFBF1, 0.97f));
  engine::Text& message = uiLabel(world, "Message", card.transform(), {0, 70}, {860, 360}, "", 38);
  message.setColor(kHudInk);
  GameObject& ok = uiElement(world, "NoticeOk", card.transform(), {0, -190}, {300, 110});
  ok.addComponent<engine::Image>().setColor(paletteColour(0xF29A4A));
  engine::Text& okLabel = uiLabel(world, "Label", ok.transform(), {0, 0}, {300, 110}, "OK", 48);
  okLabel.setBold(true);
  okLabel.setColor(kHudCream);
  auto& notice = card.addComponent<SaveNotice>();
  notice.message = &message;
  auto& button = ok.addComponent<engine::Button>();
  addClickSound(button);
  button.addClick(notice, "Close");
}

}  // namespace

void buildStartScene(engine::World& world) {
  Loading& loading = world.createObject("Loading").addComponent<Loading>();
  buildCamera(world);
  roomGroup(world, "TitleRoom", "rooms/living", true);
  buildTitlePet(world);
  // A soft light behind the name keeps the room's window and clock from showing through it.
  auto& glow = worldPicture(world, "TitleGlow", "props/glow", kTitleGlowCentre, kTitleOrder - 1);
  glow.setColor(kTitleGlowTint);
  glow.transform().setLocalScale(kTitleGlowScale);
  titleWord(world, "TitlePocket", "Pocket", kTitleTop, 1.5f);
  titleWord(world, "TitleCritter", "Critter", kTitleBottom, 2.0f);

  // The loading dots turn in the world, where pictures can turn.
  auto& spinner = worldPicture(world, "CircleLoading", "ui/spinner", kSpinnerCentre, kTitleOrder);
  spinner.transform().setLocalScale({kSpinnerScale, kSpinnerScale, 1});
  spinner.gameObject().addComponent<Spinner>(kSpinnerDegreesPerSecond);
  GameObject& spinnerGlow = world.createObject("SpinnerGlow", &spinner.transform());
  auto& glowUnder = spinnerGlow.addComponent<engine::SpriteRenderer>();
  glowUnder.setSprite("props/glow");
  glowUnder.setColor(kTitleGlowTint);
  glowUnder.setSortingOrder(kTitleOrder - 1);

  GameObject& canvas = uiCanvas(world, "Canvas", 0);
  engine::Text& tagline = uiLabel(world, "Tagline", canvas.transform(), {0, 300}, {900, 60},
                                  "Look after your little critter!", 40);
  tagline.setBold(true);
  tagline.setColor(kHudInk);
  GameObject& start = uiElement(world, "ButtonClick", canvas.transform(), {0, -740}, {560, 220});
  auto& picture = start.addComponent<engine::Image>();
  picture.setSprite("ui/start_button");
  picture.setPreserveAspect(true);
  auto& button = start.addComponent<engine::Button>();
  addClickSound(button);
  button.addClick(loading, "ClickButton");

  buildSaveNotice(world, canvas);

  loading.CircleLoading = &spinner.gameObject();
  loading.ButtonClick = &start;
  buildAdsObject(world);
}

}  // namespace game::scenes
