/*
 * Builds two pieces of the main scene's interface: the settings pop-up with the button that opens
 * it, and the floating present with its video offer. Both build functions take the RoomManager
 * from the bootstrap object without a check, so that component must be there first. They then make
 * the objects, connect the buttons to operations by name, and leave pointers to the results in the
 * room manager and in the Settingspan or Gift component, where the clicks are handled later.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/plugin/Ads.h"
#include "game/rooms/Gift.h"
#include "game/rooms/Iconclick.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/Settingspan.h"
#include "game/rooms/LightsSettingsScenes.h"
#include "game/base/MainSceneContext.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

// The name until one is stored: PetName::load() falls back to whatever CharacterName holds.
constexpr const char* kDefaultPetName = "Bibi";
constexpr int kPetNameLimit = 16;
// Over the HUD, under the level-up splash.
constexpr int kSettingsSortOrder = 8;
// One above the settings canvas, so the offer is drawn over the pop-up if both are open.
constexpr int kGiftOfferSortOrder = 9;
constexpr int kGiftOrder = kInFrontOfPetOrder + 20;  // over the rooms and the pet, under the night
constexpr engine::Color kShade{0.16f, 0.1f, 0.2f, 0.6f};
constexpr engine::Color kInk{0.3f, 0.21f, 0.28f, 1};
constexpr engine::Color kFieldColour{1, 0.984f, 0.945f, 1};

// Covers the whole screen and keeps the pointer off what lies below.
GameObject& screenShade(engine::World& world, GameObject& parent) {
  GameObject& shade = world.createObject("Shade", &parent.transform());
  auto& box = shade.addComponent<engine::RectTransform>();
  // Anchors in opposite corners with no size delta make the shade take its parent's size, so the
  // parent must fill the canvas itself, as both callers' panels do.
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  box.setAnchoredPosition({0, 0});
  shade.addComponent<engine::Image>().setColor(kShade);
  return shade;
}

GameObject& picture(engine::World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
                    std::string sprite) {
  GameObject& object = uiElement(world, std::move(name), parent.transform(), position, size);
  object.addComponent<engine::Image>().setSprite(std::move(sprite));
  return object;
}

engine::Text& inkLabel(engine::World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
                       std::string text, int fontSize) {
  engine::Text& label = uiLabel(world, std::move(name), parent.transform(), position, size, std::move(text), fontSize);
  label.setColor(kInk);
  return label;
}

// The caption is a child label as large as the button, so it stays centred on it. The name is
// copied, not moved, into picture() because the label's name is built from it afterwards. The
// button comes back without a click; the caller adds one.
engine::Button& textButton(engine::World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size,
                           std::string caption, int fontSize = 40) {
  GameObject& object = picture(world, name, parent, position, size, "ui/button");
  inkLabel(world, name + "Text", object, {0, 0}, size, std::move(caption), fontSize);
  return object.addComponent<engine::Button>();
}

void nameField(engine::World& world, GameObject& popUp, RoomManager& room) {
  inkLabel(world, "NameCaption", popUp, {0, 470}, {700, 70}, "Your pet's name", 44);
  GameObject& object = uiElement(world, "CharacterNameTextField", popUp.transform(), {0, 370}, {700, 110});
  object.addComponent<engine::Image>().setColor(kFieldColour);
  auto& field = object.addComponent<engine::InputField>();
  field.setCharacterLimit(kPetNameLimit);
  // The handler keeps a reference to the room manager, which therefore has to outlive the field.
  // It ignores the text it is given and leaves saving to SaveName().
  field.onEndEdit().add([&room](const std::string&) { room.SaveName(); });
  // The field draws its text in the style of its "Text" part; the placeholder shows while it is empty.
  inkLabel(world, "Text", object, {0, 0}, {660, 110}, {}, 56);
  inkLabel(world, "Placeholder", object, {0, 0}, {660, 110}, "Type a name", 48).setColor({0.6f, 0.55f, 0.58f, 1});
  // PetName::load() and save() reach the field through this pointer, and without it save() stores
  // nothing.
  room.CharacterNameTextField = &field;
  room.CharacterName = kDefaultPetName;
}

// Fills the lower part of the card from settings.links, which must be loaded by now. The loops
// index three featured names and four listed ones, so siblingApps has to hold three or four
// entries. The same string names a button's object and the operation it calls on Settingspan, so
// renaming one means renaming both.
void linkButtons(engine::World& world, GameObject& popUp, Settingspan& settings) {
  inkLabel(world, "AppsCaption", popUp, {0, 230}, {700, 60}, "More from our studio", 40);
  const auto& apps = settings.links.siblingApps;
  const char* featured[] = {"App1Icon", "App2Icon", "App3Icon"};
  for (size_t i = 0; i < 3; ++i) {
    // Gives x = -270, 0 and 270; tiles 240 wide leave gaps of 30 between them.
    const float x = -270.f + 270.f * float(i);
    GameObject& tile = picture(world, featured[i], popUp, {x, 100}, {240, 160}, "ui/panel");
    const std::string name = featured[i];
    // Without an icon the title takes the whole tile. With one, the icon spans y from -30 to 66
    // and the title from -74 to -30, so they meet without overlapping.
    if (apps[i].icon.empty()) {
      inkLabel(world, name + "Text", tile, {0, 0}, {220, 150}, apps[i].title, 30);
    } else {
      uiPicture(world, name + "Picture", tile.transform(), {0, 18}, {96, 96}, apps[i].icon);
      inkLabel(world, name + "Text", tile, {0, -52}, {230, 44}, apps[i].title, 26);
    }
    tile.addComponent<engine::Button>().addClick(settings, featured[i]);
  }
  const char* listed[] = {"App1", "App2", "App3", "App4"};
  // Rows sit 115 apart at y = -60, -175, -290 and -405. The fourth ends at -455, above the bottom
  // pair, which starts at -490.
  for (size_t i = 0; i < apps.size(); ++i)
    textButton(world, listed[i], popUp, {0, -60 - 115.f * float(i)}, {640, 100}, apps[i].title)
        .addClick(settings, listed[i]);
  textButton(world, "MoreGames", popUp, {-200, -540}, {380, 100}, "More games").addClick(settings, "MoreGames");
  textButton(world, "Privacy", popUp, {200, -540}, {380, 100}, "Privacy").addClick(settings, "Privacy");
}

// Returns the pop-up inside the canvas, not the canvas, so that showing or hiding it leaves the
// canvas itself alone.
GameObject& settingsPopUp(engine::World& world, RoomManager& room, Settingspan& settings) {
  GameObject& canvas = uiCanvas(world, "SettingsCanvas", kSettingsSortOrder);
  GameObject& popUp = world.createObject("SetPopUp", &canvas.transform());
  auto& box = popUp.addComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  screenShade(world, popUp);
  GameObject& card = picture(world, "SettingsCard", popUp, {0, 0}, {920, 1440}, "ui/panel");
  inkLabel(world, "SettingsTitle", card, {0, 610}, {700, 110}, "Settings", 72);
  nameField(world, card, room);
  linkButtons(world, card, settings);
  picture(world, "QuitSettings", card, {400, 660}, {110, 110}, "ui/close_x")
      .addComponent<engine::Button>()
      .addClick(settings, "QuitSettings");
  return popUp;
}

engine::ParticleEmitter& snowAround(engine::World& world, GameObject& present) {
  GameObject& object = world.createObject("Snow", &present.transform());
  // The present's scale of 1.2 applies here too, which puts the snow 1.32 units above its centre.
  object.transform().setLocalPosition({0, 1.1f, 0});
  auto& snow = object.addComponent<engine::ParticleEmitter>(64);
  snow.setSprite(engine::Picture::load("props/bubble"));
  snow.setSortingOrder(kGiftOrder + 1);
  snow.setSpawnArea({2.2f, 0.3f});
  // Eight flakes a second, each living 2.2 seconds, keep about 18 in the air.
  snow.setRate(8);
  snow.setLifetime(2.2f);
  snow.setStartSpeed(0.5f);
  snow.setStartSize(0.12f);
  snow.setSpread(25);
  // Flakes leave upwards and drift down past the present.
  snow.setGravityModifier(0.08f);
  return snow;
}

GameObject& giftOffer(engine::World& world, Gift& gift) {
  GameObject& canvas = uiCanvas(world, "GiftCanvas", kGiftOfferSortOrder);
  GameObject& panel = world.createObject("Giftpanel", &canvas.transform());
  auto& box = panel.addComponent<engine::RectTransform>();
  box.setAnchors({0, 0}, {1, 1});
  box.setSizeDelta({0, 0});
  screenShade(world, panel);
  GameObject& card = picture(world, "GiftCard", panel, {0, 0}, {860, 820}, "ui/panel");
  picture(world, "GiftPicture", card, {0, 230}, {240, 240}, "ui/gift_icon");
  inkLabel(world, "GiftTitle", card, {0, 40}, {760, 100}, "A present!", 64);
  inkLabel(world, "GiftText", card, {0, -70}, {760, 110},
           "Watch a short video for " + std::to_string(Ads::kGiftCoins) + " coins", 40);
  // The two buttons are 320 wide and centred 170 from the middle, which leaves a gap of 20 between
  // them.
  textButton(world, "GiftWatch", card, {170, -260}, {320, 120}, "Watch").addClick(gift, "ShowVideo1");
  textButton(world, "GiftNo", card, {-170, -260}, {320, 120}, "No thanks").addClick(gift, "NoPress");
  // Only the panel is hidden; its canvas stays active, so activating the panel is enough to show
  // the offer.
  panel.setActive(false);
  return panel;
}

}  // namespace

// Puts the press animation on an icon. It does not connect the click: the caller still has to add
// "Klik" to the icon's button.
Iconclick& addIconPress(engine::GameObject& icon) {
  auto& press = icon.addComponent<Iconclick>();
  press.anima = &icon.addComponent<engine::Animator>(engine::AnimatorController::load("anim/hud_icon.json"));
  return press;
}

void buildSettings(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  GameObject& button = uiElement(world, "SettingsButton", ctx.hudCanvas.transform(), {440, 560}, {128, 128});
  button.addComponent<engine::Image>().setSprite("ui/settings_icon");
  auto& settings = button.addComponent<Settingspan>();
  // Has to come before settingsPopUp(), which reads the links while it makes the app buttons.
  settings.links = SettingsLinks::load();
  Iconclick& press = addIconPress(button);
  auto& click = button.addComponent<engine::Button>();
  click.addClick(settings, "OpenSet");
  // One press runs both: the pop-up opens and the icon plays its press.
  click.addClick(press, "Klik");
  settings.SetPopUp = &settingsPopUp(world, room, settings);
  room.settingsPanel = &settings;
}

// The present floats at the top left of every room; the room manager shows it while a
// rewarded video is ready.
void buildGift(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  GameObject& present = world.createObject("Gift");
  present.transform().setPosition({-4.1f, 5.3f, 0});
  auto& look = present.addComponent<engine::SpriteRenderer>();
  look.setSprite("ui/gift_icon");
  look.setSortingOrder(kGiftOrder);
  present.transform().setLocalScale({1.2f, 1.2f, 1});
  auto& gift = present.addComponent<Gift>();
  // The present's scale enlarges this box as well: 1.3 becomes 1.56 units in width and height.
  gift.giftcol = &present.addComponent<engine::BoxCollider>(engine::Vec3{1.3f, 1.3f, 0.6f});
  gift.giftsound = &present.addComponent<engine::AudioSource>();
  gift.ZVUK = roomSound("gift_open");
  gift.snow = &snowAround(world, present);
  // The offer's buttons call into the Gift component, so that component has to exist before the
  // panel is built.
  gift.Gift1 = &giftOffer(world, gift);
  present.setActive(false);
  // showGiftWhenVideoReady() switches the present through this pointer.
  room.Gift = &present;
  room.Giftpanel = gift.Gift1;
}

}  // namespace game::scenes
