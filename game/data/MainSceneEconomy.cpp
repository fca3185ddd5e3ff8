// The economy's part of the house: coin displays, XP bar and level number, and the level-up
// splash with its icon template and light effect, all wired into the coin and level managers
// on the bootstrap object.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/base/HudStyle.h"
#include "game/base/IconGrid.h"
#include "game/base/MainSceneContext.h"
#include "game/data/MainSceneEconomy.h"
#include "game/base/RoomView.h"
#include "game/base/Spinner.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using engine::World;

// Positions place an element's centre relative to its parent's centre, in canvas units of
// the 1080 x 1920 portrait screen. The level, XP and coins take the top HUD row; the need
// bars sit in the row below.
constexpr float kEconomyRowY = 878;
constexpr int kSplashSortOrder = 10;      // over everything while shown
// The rays after the splash turn slowly behind the pet, centred on its body.
constexpr int kRaysOrder = -1;
constexpr engine::Vec3 kRaysAtPet{0, 2.6f, 0};
constexpr float kRaysScale = 0.8f;
constexpr float kRaysDegreesPerSecond = -12;
constexpr engine::Color kRaysTint{1, 1, 1, 0.9f};

// Covers the whole of the parent's box, whatever the screen's shape.
GameObject& stretched(World& world, std::string name, GameObject& parent) {
  GameObject& object = world.createObject(std::move(name), &parent.transform());
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.setAnchors({0, 0}, {1, 1});
  rect.setSizeDelta({0, 0});
  rect.setAnchoredPosition({0, 0});
  return object;
}

std::shared_ptr<engine::AudioClip> sound(std::string_view recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (std::string(recipe) + ".json"));
}

// One level-up icon: the item's category picture on a glow, over its title. The splash's
// template and every copy of it are made here, so a copy is the template's twin.
GameObject& makeUIItem(World& world, std::string name) {
  GameObject& icon = world.createObject(std::move(name));
  icon.addComponent<engine::RectTransform>().setSizeDelta({220, 180});
  uiPicture(world, "Glow", icon.transform(), {0, 28}, {160, 160}, "props/glow");
  uiImage(uiElement(world, "Image", icon.transform(), {0, 28}, {120, 120}), {});
  uiCaption(world, "Text", icon, {0, -64}, {220, 52}, 22);
  return icon;
}

void buildHudEconomy(MainSceneContext& ctx, CoinManager& coins, LevelManager& levels) {
  World& world = ctx.world;
  engine::Transform& hud = ctx.hudCanvas.transform();
  engine::Slider& bar = uiBar(world, "xpSlid", hud, {-170, kEconomyRowY}, {430, 50}, 0, 1,
                              {"ui/xp_bar_frame", "ui/xp_bar_fill", {536.f / 560, 28.f / 52}});
  levels.xpSlid = &bar;
  levels.percentageText = &uiCaption(world, "percentageText", bar.gameObject(), {0, 0}, {430, 50}, 28);

  // After the bar, so the badge covers the bar's left end.
  GameObject& badge = uiElement(world, "LevelBadge", hud, {-430, kEconomyRowY}, {136, 136});
  uiImage(badge, "ui/level_badge");
  levels.levelText = &uiCaption(world, "levelText", badge, {0, -2}, {136, 136}, 52);

  GameObject& counter = uiElement(world, "CoinCounter", hud, {340, kEconomyRowY}, {300, 104});
  uiImage(uiElement(world, "CoinPill", counter.transform(), {20, 0}, {260, 92}), "ui/button").setPreserveAspect(false);
  uiImage(uiElement(world, "CoinIcon", counter.transform(), {-110, 0}, {104, 104}), "ui/coin");
  coins.coinDisplay = &uiCaption(world, "coinDisplay", counter, {40, 0}, {180, 90}, 46, TextAnchor::MiddleCenter);

  // Behind the pet, wherever the pet stands; shown for a while after the splash.
  GameObject& lights = world.createObject("LightsLevel", &ctx.character.transform());
  lights.transform().setLocalPosition(kRaysAtPet);
  lights.transform().setLocalScale({kRaysScale, kRaysScale, 1});
  auto& rays = lights.addComponent<engine::SpriteRenderer>();
  rays.setSprite("ui/levelup_rays");
  rays.setColor(kRaysTint);
  rays.setSortingOrder(kRaysOrder);
  lights.addComponent<Spinner>(kRaysDegreesPerSecond);
  lights.setActive(false);
  levels.LightsLevel = &lights;
}

// The shop's purse: a coin and the balance on the floor right of the way back, across from the
// cart (in world units from the room's centre), clear of the HUD along the top.
void buildSupermarketCoins(MainSceneContext& ctx, GameObject* supermarket, CoinManager& coins) {
  GameObject& display =
      ctx.world.createObject("coinDisplaySupermarket", supermarket ? &supermarket->transform() : nullptr);
  display.transform().setLocalPosition({3.3f, -8.05f, 0});
  auto& text = display.addComponent<engine::TextLabel>();
  text.setCharacterSize(0.6f);
  text.setColor(kHudInk);
  text.setAnchor(TextAnchor::MiddleLeft);
  text.setBold(true);
  coins.coinDisplaySupermarket = &text;
  GameObject& coin = ctx.world.createObject("coinIconSupermarket", &display.transform());
  coin.transform().setLocalPosition({-0.45f, 0, 0});
  auto& picture = coin.addComponent<engine::SpriteRenderer>();
  picture.setSprite("ui/coin");
  picture.setSize({0.7f, 0.7f});
}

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

void buildLevelUpSplash(MainSceneContext& ctx, LevelManager& levels) {
  World& world = ctx.world;
  GameObject& splash = uiCanvas(world, "LevelUpCanvas", kSplashSortOrder);
  // The shade takes every touch, so nothing behind the splash reacts while it is shown.
  stretched(world, "LevelUpShade", splash).addComponent<engine::Image>().setColor(kSplashShade);
  uiPicture(world, "LevelUpRays", splash.transform(), {0, 300}, {1500, 1500}, "ui/levelup_rays");
  // The frame's art carries the "Level up!" ribbon; everything else sits inside its border.
  GameObject& frame = uiElement(world, "LevelUpFrame", splash.transform(), {0, -20}, {900, 1100});
  uiImage(frame, "ui/levelup_frame", true);
  uiPicture(world, "LevelUpBurst", frame.transform(), {0, 205}, {280, 280}, "ui/star_burst");
  GameObject& badge = uiElement(world, "LevelUpBadge", frame.transform(), {0, 205}, {180, 180});
  uiImage(badge, "ui/level_badge");
  levels.levelUpLevel = &uiCaption(world, "levelUpLevel", badge, {0, -3}, {180, 180}, 76);
  levels.levelUpLevel->setColor(kHudGoldInk);

  GameObject& reward = uiElement(world, "LevelUpReward", frame.transform(), {0, 62}, {360, 80});
  uiImage(uiElement(world, "LevelUpCoinIcon", reward.transform(), {-60, 0}, {76, 76}), "ui/coin");
  levels.levelUpCoins = &uiCaption(world, "levelUpCoins", reward, {65, 0}, {170, 80}, 52, TextAnchor::MiddleLeft);
  uiCaption(world, "LevelUpUnlocked", frame, {0, -2}, {700, 50}, 32).setText("Now unlocked:");

  GameObject& group = uiElement(world, "ItemsGroupe", frame.transform(), {0, -225}, {720, 376});
  group.addComponent<IconGrid>(3, Vec2{20, 16});
  levels.ItemsGroupe = &group;

  GameObject& uiItem = makeUIItem(world, "UIItem");
  uiItem.transform().setParent(&splash.transform(), false);
  uiItem.setActive(false);
  levels.UIItem = &uiItem;
  levels.UIItemFactory = [](World& w) -> GameObject& { return makeUIItem(w, "UIItem(Clone)"); };

  GameObject& close = uiElement(world, "LevelUpExit", frame.transform(), {0, -470}, {300, 106});
  uiImage(close, "ui/button", true);
  uiCaption(world, "LevelUpExitText", close, {0, 4}, {300, 106}, 46).setText("Great!");
  auto& button = close.addComponent<engine::Button>();
  addClickSound(button);
  button.addClick([&splash] { splash.setActive(false); });
  button.addClick(levels, "ExitLevelUpSplash");

  splash.setActive(false);
  levels.levelUpCanvas = &splash;
  setCategoryPictures(levels);

  GameObject& audio = world.createObject("LevelUpAudio", &ctx.bootstrap.transform());
  levels.LevelUpAudio = &audio.addComponent<engine::AudioSource>();
  levels.LevelMusic = sound("levelup");
}

}  // namespace

void buildEconomy(MainSceneContext& ctx) {
  auto* coins = ctx.bootstrap.getComponent<CoinManager>();
  auto* levels = ctx.bootstrap.getComponent<LevelManager>();
  auto* room = ctx.bootstrap.getComponent<RoomView>();
  if (!coins || !levels) return;
  buildHudEconomy(ctx, *coins, *levels);
  buildSupermarketCoins(ctx, room ? room->Supermarket : nullptr, *coins);
  buildLevelUpSplash(ctx, *levels);
}

}  // namespace game::scenes
