// The economy's part of the house: coin displays, XP bar and level number, the level-up
// splash with its icon template and light effect, and the kitchen's food row, all wired into
// the coin, level and inventory managers on the bootstrap object.

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/CoinManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/rooms/RoomManager.h"
#include "game/scenes/MainSceneContext.h"
#include "game/scenes/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::World;

// Positions place an element's centre relative to its parent's centre, in canvas units of
// the 1080 x 1920 portrait screen. The need bars take the top row; the economy sits below.
constexpr engine::Color kCaptionColour{0.42f, 0.25f, 0.16f, 1};
// With an alpha of 0.6 the house still shows dimly behind the splash.
constexpr engine::Color kSplashShade{0.16f, 0.1f, 0.2f, 0.6f};
// Shared by the badge, XP bar and coin counter. The canvas's top edge is at 960, so the row's
// centre lies 260 units below it.
constexpr float kEconomyRowY = 700;
// buildMainScene makes the HUD canvas with order 0, so this has to stay negative.
constexpr int kKitchenRowSortOrder = -1;  // under the HUD
constexpr int kSplashSortOrder = 10;      // over everything while shown

// Covers the whole of the parent's box, whatever the screen's shape.
GameObject& stretched(World& world, std::string name, GameObject& parent) {
  GameObject& object = world.createObject(std::move(name), &parent.transform());
  auto& rect = object.addComponent<engine::RectTransform>();
  // With the anchors in the parent's opposite corners, the size delta is what is added to the
  // parent's size; zero gives an exact fit.
  rect.setAnchors({0, 0}, {1, 1});
  rect.setSizeDelta({0, 0});
  rect.setAnchoredPosition({0, 0});
  return object;
}

// The picture lets touches through unless `raycastTarget` is set, so a decoration does not catch a
// press meant for something beneath it. The button faces and the splash's frame ask for it.
engine::Image& picture(GameObject& object, std::string sprite, bool raycastTarget = false) {
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(std::move(sprite));
  image.setPreserveAspect(true);
  image.setRaycastTarget(raycastTarget);
  return image;
}

engine::Text& caption(World& world, std::string name, GameObject& parent, Vec2 position, Vec2 size, int fontSize,
                      TextAnchor alignment = TextAnchor::MiddleCenter) {
  engine::Text& text = uiLabel(world, std::move(name), parent.transform(), position, size, {}, fontSize);
  text.setAlignment(alignment);
  text.setColor(kCaptionColour);
  return text;
}

// Takes the recipe's bare name: "click" is read from sound/click.json under the asset root.
// Callers store the result unchecked.
std::shared_ptr<engine::AudioClip> sound(std::string_view recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

// One level-up icon: the item's category picture over its title. The splash's template and
// every copy of it are made here, so a copy is the template's twin.
GameObject& makeUIItem(World& world, std::string name) {
  // Created without a parent; whoever asks for the icon has to place it in the tree.
  GameObject& icon = world.createObject(std::move(name));
  icon.addComponent<engine::RectTransform>().setSizeDelta({220, 260});
  // In the 260-high icon the picture spans y -50 to 120 and the title -130 to -60, which leaves 10
  // units between them.
  picture(uiElement(world, "Image", icon.transform(), {0, 35}, {170, 170}), {});
  caption(world, "Text", icon, {0, -95}, {220, 70}, 30);
  return icon;
}

// Builds the HUD's share and leaves the texts without a value: the managers get pointers to them
// so that they can write the figures.
void buildHudEconomy(MainSceneContext& ctx, CoinManager& coins, LevelManager& levels) {
  World& world = ctx.world;
  engine::Transform& hud = ctx.hudCanvas.transform();
  // Across the 1080-wide canvas, -540 to 540, the badge spans x -495 to -365, the bar -330 to 110
  // and the coin counter 180 to 480. Widening one uses up these gaps.
  GameObject& badge = uiElement(world, "LevelBadge", hud, {-430, kEconomyRowY}, {130, 130});
  picture(badge, "ui/level_badge");
  levels.levelText = &caption(world, "levelText", badge, {0, 0}, {130, 130}, 52);

  engine::Slider& bar = uiBar(world, "xpSlid", hud, {-110, kEconomyRowY}, {440, 56}, 0, 1);
  // The Image is used without a check, so uiBar must have put one on the bar's own object.
  bar.gameObject().getComponent<engine::Image>()->setSprite("ui/xp_bar_frame");
  levels.xpSlid = &bar;
  levels.percentageText = &caption(world, "percentageText", bar.gameObject(), {0, 0}, {440, 56}, 32);

  // wireRoomsToEconomy finds this object by its name for the room manager's CoinsIcon, so the name
  // must match there and the counter must exist before that call.
  GameObject& counter = uiElement(world, "CoinCounter", hud, {330, kEconomyRowY}, {300, 100});
  picture(uiElement(world, "CoinIcon", counter.transform(), {-100, 0}, {90, 90}), "ui/coin");
  coins.coinDisplay = &caption(world, "coinDisplay", counter, {50, 0}, {190, 90}, 48, TextAnchor::MiddleRight);

  // The rays cover the whole HUD canvas but take no touches, so the buttons there stay usable
  // while they are shown.
  GameObject& lights = stretched(world, "LightsLevel", ctx.hudCanvas);
  picture(lights, "ui/levelup_rays");
  lights.setActive(false);
  levels.LightsLevel = &lights;
}

// A 3D text standing on the supermarket wall, in world units from the room's centre.
void buildSupermarketCoins(MainSceneContext& ctx, GameObject* supermarket, CoinManager& coins) {
  GameObject& display =
      ctx.world.createObject("coinDisplaySupermarket", supermarket ? &supermarket->transform() : nullptr);
  // Without a supermarket the display has no parent, and this becomes a position in the world.
  display.transform().setLocalPosition({3.2f, 7.6f, 0});
  auto& text = display.addComponent<engine::TextLabel>();
  text.setCharacterSize(0.6f);
  text.setColor(kCaptionColour);
  text.setAnchor(TextAnchor::MiddleRight);
  text.setBold(true);
  coins.coinDisplaySupermarket = &text;
}

// Each pair joins a LevelManager member to the last part of its picture's path, so Fridge gets
// "ui/category/fridge1". The words do not always follow the member names (hats has "hat", Tile has
// "tiles"), and a member left out of the table is not set here.
void setCategoryPictures(LevelManager& levels) {
  const std::pair<LevelManager::IconPicture LevelManager::*, const char*> pictures[] = {
      {&LevelManager::Tv, "tv"},           {&LevelManager::Carpet, "carpet"},   {&LevelManager::Wall, "wall"},
      {&LevelManager::Floor, "floor"},     {&LevelManager::Picture, "picture"}, {&LevelManager::Fridge, "fridge1"},
      {&LevelManager::window, "window"},   {&LevelManager::Table, "table"},     {&LevelManager::Tile, "tiles"},
      {&LevelManager::Toilet, "toilet"},   {&LevelManager::Curtain, "curtain"}, {&LevelManager::Lamp, "lamp"},
      {&LevelManager::Bedclothes, "bedclothes"}, {&LevelManager::Bed, "bed"}, {&LevelManager::eyes, "eyes"},
      {&LevelManager::glasses, "glasses"}, {&LevelManager::hats, "hat"},    {&LevelManager::clothes, "clothes"},
      {&LevelManager::fur, "fur"},
  };
  for (const auto& [field, word] : pictures) levels.*field = std::string("ui/category/") + word;
}

// Builds the splash on a canvas of its own, leaves it switched off and gives LevelManager the
// parts to fill: the level and coin texts, the item row, and the icon template with its factory.
void buildLevelUpSplash(MainSceneContext& ctx, LevelManager& levels) {
  World& world = ctx.world;
  GameObject& splash = uiCanvas(world, "LevelUpCanvas", kSplashSortOrder);
  // The shade takes every touch, so nothing behind the splash reacts while it is shown.
  stretched(world, "LevelUpShade", splash).addComponent<engine::Image>().setColor(kSplashShade);
  GameObject& frame = uiElement(world, "LevelUpFrame", splash.transform(), {0, 0}, {960, 1200});
  picture(frame, "ui/levelup_frame", true);
  caption(world, "LevelUpTitle", frame, {0, 480}, {800, 120}, 80).setText("Level up!");
  levels.levelUpLevel = &caption(world, "levelUpLevel", frame, {0, 260}, {300, 200}, 140);
  GameObject& reward = uiElement(world, "LevelUpReward", frame.transform(), {0, 60}, {400, 110});
  picture(uiElement(world, "LevelUpCoinIcon", reward.transform(), {-140, 0}, {100, 100}), "ui/coin");
  levels.levelUpCoins = &caption(world, "levelUpCoins", reward, {60, 0}, {260, 100}, 64, TextAnchor::MiddleLeft);

  GameObject& group = uiElement(world, "ItemsGroupe", frame.transform(), {0, -220}, {900, 280});
  // Icons are 220 wide and 16 apart: three take 692 of the row's 900 units, while four would need
  // 928.
  auto& row = group.addComponent<engine::HorizontalLayoutGroup>();
  row.setSpacing(16);
  row.setChildAlignment(TextAnchor::MiddleCenter);
  levels.ItemsGroupe = &group;

  GameObject& uiItem = makeUIItem(world, "UIItem");
  // The template hangs under the splash, not in ItemsGroupe, so it takes no place in the row.
  uiItem.transform().setParent(&splash.transform(), false);
  uiItem.setActive(false);
  levels.UIItem = &uiItem;
  // Each copy is built afresh by makeUIItem, so a change made to the template object alone does
  // not reach it. The copy has no parent yet, and the caller must give it one.
  levels.UIItemFactory = [](World& w) -> GameObject& { return makeUIItem(w, "UIItem(Clone)"); };

  GameObject& close = uiElement(world, "LevelUpExit", frame.transform(), {0, -470}, {360, 130});
  picture(close, "ui/button", true);
  caption(world, "LevelUpExitText", close, {0, 0}, {360, 130}, 56).setText("OK");
  auto& button = close.addComponent<engine::Button>();
  // The captured reference holds for as long as the button can be pressed, since the button is a
  // descendant of the splash. Only the splash's canvas is hidden here: the rays hang on the HUD
  // canvas and are not affected.
  button.addClick([&splash] { splash.setActive(false); });
  // Bound by name, so the string must change together with the LevelManager operation.
  button.addClick(levels, "ExitLevelUpSplash");

  splash.setActive(false);
  levels.levelUpCanvas = &splash;
  setCategoryPictures(levels);

  // The source sits under the bootstrap, not the splash, so closing the splash does not switch it
  // off in the middle of the sound.
  GameObject& audio = world.createObject("LevelUpAudio", &ctx.bootstrap.transform());
  levels.LevelUpAudio = &audio.addComponent<engine::AudioSource>();
  levels.LevelMusic = sound("levelup");
}

// Three plates in the kitchen (world sprites, 100 canvas units per world unit) with their
// count captions and the two paging arrows on a canvas that shows and hides with the kitchen.
void buildFoodRow(MainSceneContext& ctx, GameObject* kitchen, InventoryManager& inventory) {
  World& world = ctx.world;
  struct Place {
    const char* picture;
    const char* caption;
    float x;  // world units from the room's centre
  };
  constexpr Place kPlaces[] = {{"PrvaSlika", "PrviText", -3.0f}, {"DrugaSlika", "DrugiText", 0.0f},
                               {"TrecaSlika", "TreciText", 3.0f}};
  constexpr float kPlateY = -4.0f;
  constexpr float kUnitsPerWorldUnit = 100;
  // Without a kitchen the parts are still built, but with no parent, so their local positions
  // count from the world's origin.
  engine::Transform* room = kitchen ? &kitchen->transform() : nullptr;

  GameObject& row = uiCanvas(world, "KitchenFoodRow", kKitchenRowSortOrder);
  row.transform().setParent(room);
  inventory._Global = &row.addComponent<engine::AudioSource>();
  inventory.Click = sound("click");
  // Emptied first so that entries 0 to 2 are the plates made below, in the order of kPlaces; the
  // named pointers after the loop rely on that.
  inventory.foodContainers.clear();
  for (const Place& place : kPlaces) {
    GameObject& plate = world.createObject(std::string(place.picture) + "Plate", room);
    // The plate is 0.6 lower than the food and one unit away in z, so the food appears to rest on
    // it.
    plate.transform().setLocalPosition({place.x, kPlateY - 0.6f, 1});
    plate.addComponent<engine::SpriteRenderer>().setSprite("props/food_container");

    GameObject& food = world.createObject(place.picture, room);
    food.transform().setLocalPosition({place.x, kPlateY, 0});
    auto& sprite = food.addComponent<engine::SpriteRenderer>();
    sprite.setSortingOrder(1);
    sprite.setEnabled(false);  // holds no food until the row is filled

    // Turns world units into canvas units so that the caption lines up with its plate: for x -3 it
    // lies at {-300, -540}, which is 1.4 world units below the food.
    const Vec2 below{place.x * kUnitsPerWorldUnit, (kPlateY - 1.4f) * kUnitsPerWorldUnit};
    engine::Text& count = caption(world, place.caption, row, below, {160, 70}, 44);
    count.setText("0");
    // The container is the food object, not the plate, so the plate's sprite stays as it is when
    // the food's changes.
    inventory.foodContainers.push_back({&food, &count});
  }
  // The same three places under separate names. They point to the objects in the list, so a change
  // through either shows in both.
  inventory.PrvaSlika = inventory.foodContainers[0].container;
  inventory.DrugaSlika = inventory.foodContainers[1].container;
  inventory.TrecaSlika = inventory.foodContainers[2].container;
  inventory.PrviText = inventory.foodContainers[0].count;
  inventory.DrugiText = inventory.foodContainers[1].count;
  inventory.TreciText = inventory.foodContainers[2].count;

  for (const auto& [name, sprite, x] : {std::tuple{"MoveFoodLeft", "props/arrow_left", -470.0f},
                                        std::tuple{"MoveFoodRight", "props/arrow_right", 470.0f}}) {
    // `name` is both the object's name and the InventoryManager operation the button calls, so it
    // cannot be changed for one alone. At x 470 and 110 wide, the right arrow ends at 525, 15
    // units inside the canvas edge.
    GameObject& arrow = uiElement(world, name, row.transform(), {x, kPlateY * kUnitsPerWorldUnit}, {110, 160});
    picture(arrow, sprite, true);
    arrow.addComponent<engine::Button>().addClick(inventory, name);
  }
}

}  // namespace

// Needs all three managers and builds nothing if one is missing, while a missing room manager only
// leaves the room parts without a parent. It has to run after the rooms are built, as it reads
// room->Supermarket and room->Kitchen once, here.
void buildEconomy(MainSceneContext& ctx) {
  auto* coins = ctx.bootstrap.getComponent<CoinManager>();
  auto* levels = ctx.bootstrap.getComponent<LevelManager>();
  auto* inventory = ctx.bootstrap.getComponent<InventoryManager>();
  auto* room = ctx.bootstrap.getComponent<RoomManager>();
  if (!coins || !levels || !inventory) return;
  buildHudEconomy(ctx, *coins, *levels);
  buildSupermarketCoins(ctx, room ? room->Supermarket : nullptr, *coins);
  buildLevelUpSplash(ctx, *levels);
  buildFoodRow(ctx, room ? room->Kitchen : nullptr, *inventory);
}

}  // namespace game::scenes
