/*
 * Builds the supermarket that opens over the kitchen: a wall, three stocked shelves with tags, a
 * cart, and a canvas of controls. buildSupermarket collects the shelves' pointers in ShelfParts,
 * and wireShelves hands them to the FoodShelfManager on the bootstrap object, which fills the
 * empty slots when it lays out a page. Bought copies are made later from a template registered
 * here, which aims each one at the cart. Wall, shelves, tags and foods share one ladder of sorting
 * orders counted up from the wall.
 */
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/core/World.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Material.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/feeding/BuyFood.h"
#include "game/feeding/CartFood.h"
#include "game/feeding/FoodShelfManager.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/feeding/MainSceneRoomSupermarket.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/base/UiParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kInk{0.36f, 0.22f, 0.15f, 1};
constexpr int kShelves = 3;
constexpr int kSlotsPerShelf = 3;
// The coordinates fit a page 1080 wide and 1920 high with y growing downwards: the middle slot at
// 540 is the centre, and slots 300 apart leave 120 between foods 180 wide.
constexpr float kSlotX[kSlotsPerShelf] = {240, 540, 840};
constexpr float kShelfBottom[kShelves] = {740, 1050, 1360};
constexpr float kShelfHeight = 140;
constexpr float kPlankDepth = 120;  // from the shelf's bottom up to the plank's top
constexpr float kFoodSize = 180;
constexpr int kShopCanvasOrder = 1;  // over the HUD canvas, which the shop hides
// The shop opens over the kitchen, which stays shown beneath it, so it draws above the
// kitchen's furniture and the pet.
constexpr int kWallOrder = 50;
// The layers above are offsets from the wall, so changing kWallOrder moves them together: with the
// wall at 50 the cart's foods end up at 56.
constexpr int kShelfOrder = kWallOrder + 1;
constexpr int kFoodOrder = kWallOrder + 2;
constexpr int kTagOrder = kWallOrder + 3;
constexpr int kWordsOrder = kWallOrder + 4;
constexpr int kCartOrder = kWallOrder + 5;
constexpr int kCartFoodOrder = kCartOrder + 1;  // heaped in the basket
constexpr const char* kCartFoodTemplate = "Prefabs/CartFood";

// The back wall's look is a material, so a page of the shop can swap it (the potions page).
GameObject& buildWall(engine::World& world, GameObject& shop) {
  const std::pair<const char*, const char*> walls[] = {{"BackStandard", "rooms/supermarket"},
                                                       {"Potions", "rooms/supermarket_potions"}};
  // The manager's setWall asks for materials by these same names, so a renamed one must change
  // there too. Both textures are set up here, before a page can swap the wall.
  for (const auto& [material, picture] : walls) engine::Resources::material(material)->mainTexture = engine::Resources::loadTexture(picture);
  GameObject& wall = world.createObject("Background", &shop.transform());
  wall.transform().setLocalPosition({0, 0, 10});
  auto& quad = wall.addComponent<engine::QuadRenderer>();
  quad.setMaterial(engine::Resources::material("BackStandard"));
  quad.setSize({10.8f, 19.2f});
  quad.setSortingOrder(kWallOrder);
  return wall;
}

engine::TextLabel& label(engine::World& world, std::string name, engine::Transform& parent, engine::Vec3 at, float size) {
  GameObject& object = world.createObject(std::move(name), &parent);
  object.transform().setLocalPosition(at);
  auto& text = object.addComponent<engine::TextLabel>();
  text.setCharacterSize(size);
  text.setColor(kInk);
  text.setBold(true);
  text.setSortingOrder(kWordsOrder);
  return text;
}

// A tag hanging on the shelf's front, its words on it; the shop fills both in per page.
std::pair<GameObject*, engine::TextLabel*> shelfTag(engine::World& world, GameObject& shop, std::string holder,
                                                    std::string text, Vec2 at, bool flip) {
  // The words are a child of the tag, so switching the tag off takes them along, which is how the
  // potions page hides its figures.
  GameObject& tag = prop(world, std::move(holder), shop, "props/price_tag", at, kTagOrder, 0.62f);
  tag.getComponent<engine::SpriteRenderer>()->setFlipX(flip);
  // Flipping the tag mirrors its picture but not the text, so just the sideways offset changes
  // sign. The small negative z puts the words in front of the tag.
  engine::TextLabel& words = label(world, std::move(text), tag.transform(), {flip ? -0.12f : 0.12f, 0, -0.1f}, 0.42f);
  return {&tag, &words};
}

// What a shelf hands the shop: its slots and its two tags.
struct ShelfParts {
  std::vector<GameObject*> slots;
  std::pair<GameObject*, engine::TextLabel*> price, restors;
};

// The shop's sounds, shared by every slot.
struct ShopSounds {
  engine::AudioSource* source = nullptr;
  std::shared_ptr<engine::AudioClip> bought, refused;
};

// Slots stand on the plank, left to right; their picture shows a food of the current page.
ShelfParts buildShelf(engine::World& world, GameObject& shop, int index, const ShopSounds& sounds) {
  ShelfParts parts;
  const std::string n = std::to_string(index + 1);
  const float bottom = kShelfBottom[index];
  prop(world, "Shelf" + n, shop, "props/shelf", {540, bottom}, kShelfOrder);
  for (int slot = 0; slot < kSlotsPerShelf; ++slot) {
    GameObject& food = world.createObject("Shelf" + n + "Slot" + std::to_string(slot + 1), &shop.transform());
    // The point is the centre of the picture, so half its size is taken off above the plank: for
    // the top shelf 740 - 120 - 90 = 530.
    const engine::Vec3 at = worldAt({kSlotX[slot], bottom - kPlankDepth - kFoodSize / 2});
    food.transform().setLocalPosition(at);
    auto& picture = food.addComponent<engine::SpriteRenderer>();
    // At 100 units to a world unit the picture is 1.8 wide and high; the collider below takes the
    // same size, so touches land on what is seen.
    picture.setSize({kFoodSize / 100, kFoodSize / 100});
    picture.setSortingOrder(kFoodOrder);
    // Hidden until a page puts a food here, since the manager reads an enabled picture as a
    // stocked slot.
    picture.setEnabled(false);
    food.addComponent<engine::BoxCollider>(engine::Vec3{kFoodSize / 100, kFoodSize / 100, 1});
    auto& buy = food.addComponent<BuyFood>();
    buy.GlobalSource = sounds.source;
    buy.MoneyIma = sounds.bought;
    buy.MoneyNema = sounds.refused;
    parts.slots.push_back(&food);
  }
  parts.price = shelfTag(world, shop, "ShelfPrice" + n, "shelf" + n + "Price", {200, bottom - 20}, false);
  parts.restors = shelfTag(world, shop, "ShelfRestor" + n, "shelf" + n + "Restors", {880, bottom - 20}, true);
  return parts;
}

// A bought copy drops into the cart and lies among the others there.
void registerCartFood(const engine::Vec3 cart) {
  // The builder runs later, after this function has returned, so it keeps the cart's position by
  // value and looks the shop up anew for each copy.
  engine::Resources::registerTemplate(kCartFoodTemplate, [cart](engine::World& world) -> GameObject& {
    GameObject* shop = world.findAny("Supermarket");
    GameObject& copy = world.createObject("FoodInCart", shop ? &shop->transform() : nullptr);
    auto& picture = copy.addComponent<engine::SpriteRenderer>();
    picture.setSize({kFoodSize / 100, kFoodSize / 100});
    picture.setSortingOrder(kCartFoodOrder);
    auto& drop = copy.addComponent<CartFood>();
    const float spread = engine::Random::shared().range(-0.55f, 0.55f);
    // The landing spot is up to 0.55 to either side of the cart's position and 0.45 to 0.65 above
    // it, so copies do not pile on one point.
    drop.target = {cart.x + spread, cart.y + 0.5f + engine::Random::shared().range(-0.05f, 0.15f), cart.z};
    return copy;
  });
}

void wireShelves(FoodShelfManager& shelves, ShelfParts (&parts)[kShelves]) {
  // Tables of pointers to the numbered members let one loop fill them; entry i in each table must
  // belong to the same shelf.
  std::vector<GameObject*>* slots[] = {&shelves.foodShelf1, &shelves.foodShelf2, &shelves.foodShelf3};
  engine::TextLabel** prices[] = {&shelves.shelf1Price, &shelves.shelf2Price, &shelves.shelf3Price};
  engine::TextLabel** restors[] = {&shelves.shelf1Restors, &shelves.shelf2Restors, &shelves.shelf3Restors};
  GameObject** priceHolders[] = {&shelves.ShelfPrice1, &shelves.ShelfPrice2, &shelves.ShelfPrice3};
  GameObject** restorHolders[] = {&shelves.ShelfRestor1, &shelves.ShelfRestor2, &shelves.ShelfRestor3};
  for (int i = 0; i < kShelves; ++i) {
    *slots[i] = parts[i].slots;
    std::tie(*priceHolders[i], *prices[i]) = parts[i].price;
    std::tie(*restorHolders[i], *restors[i]) = parts[i].restors;
  }
}

engine::Button& shopButton(engine::World& world, GameObject& canvas, const char* name, Vec2 at, Vec2 size,
                           std::string sprite) {
  GameObject& object = uiElement(world, name, canvas.transform(), at, size);
  auto& image = object.addComponent<engine::Image>();
  image.setSprite(std::move(sprite));
  image.setPreserveAspect(true);
  return object.addComponent<engine::Button>();
}

// The page arrows of the shelves, a hint and the way back to the kitchen. The kitchen stays
// shown under the shop, so the arrows and the hint lie over its food row's arrows and captions.
void buildShopControls(engine::World& world, GameObject& shop, RoomManager& room, FoodShelfManager* shelves) {
  GameObject& canvas = uiCanvas(world, "SupermarketCanvas", kShopCanvasOrder);
  canvas.transform().setParent(&shop.transform());
  // The name serves both as the object's name and as the operation called on the manager, so it
  // must match an entry in its ENGINE_OPERATIONS. Without a manager the arrows are drawn but do
  // nothing.
  for (const auto& [name, sprite, x] : {std::tuple{"PreviousShelf", "props/arrow_left", -465.f},
                                        std::tuple{"NextShelf", "props/arrow_right", 465.f}}) {
    engine::Button& arrow = shopButton(world, canvas, name, {x, -400}, {150, 180}, sprite);
    if (shelves) arrow.addClick(*shelves, name);
  }
  GameObject& hint = uiElement(world, "ShopHint", canvas.transform(), {0, -545}, {800, 130});
  hint.addComponent<engine::Image>().setSprite("ui/panel");
  uiLabel(world, "ShopHintText", hint.transform(), {0, 0}, {780, 120}, "Tap a food to buy it", 44).setColor(kInk);
  engine::Button& back = shopButton(world, canvas, "BackToKitchen", {0, -800}, {360, 140}, "ui/button");
  back.addClick(room, "goToKitchen");
  engine::Text& words = uiLabel(world, "BackToKitchenText", back.transform(), {0, 0}, {360, 140}, "Kitchen", 46);
  words.setColor(kInk);
}

}  // namespace

void buildSupermarket(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  GameObject& shop = roomGroup(world, "Supermarket", {}, false);
  room.Supermarket = &shop;
  GameObject& wall = buildWall(world, shop);
  ShopSounds sounds{&shop.addComponent<engine::AudioSource>(), roomSound("purchase"), roomSound("refusal")};
  ShelfParts parts[kShelves];
  for (int shelf = 0; shelf < kShelves; ++shelf) parts[shelf] = buildShelf(world, shop, shelf, sounds);
  engine::TextLabel& title = label(world, "FoodTypeDisplay", shop.transform(), worldAt({540, 365}), 0.55f);
  GameObject& cart = prop(world, "Cart", shop, "props/cart", {170, 1890}, kCartOrder, 0.55f);
  // The cart's position is read once here, so the cart has to be in place first, and moving it
  // later would not move the landing spots.
  registerCartFood(cart.transform().position());
  auto* shelves = ctx.bootstrap.getComponent<FoodShelfManager>();
  // The manager's Startup lays the first page into these slots, so the wiring has to happen before
  // it. Without a manager the shop is still built, but its slots stay empty.
  if (shelves) {
    wireShelves(*shelves, parts);
    shelves->Background = &wall;
    shelves->FoodTypeDisplay = &title;
    shelves->foodTemplate = kCartFoodTemplate;
    shelves->_Global = sounds.source;
    shelves->Click = roomSound("click");
  }
  buildShopControls(world, shop, room, shelves);
}

// The coin count and its icon are found by name, so they must exist before this runs; a missing
// one is skipped. An order below the wall's 50 would leave them hidden, so they get 54, level with
// the shop's words.
void liftShopCoinsOverTheWall(engine::World& world) {
  engine::GameObject* coins = world.findAny("coinDisplaySupermarket");
  if (auto* text = coins ? coins->getComponent<engine::TextLabel>() : nullptr) text->setSortingOrder(kWordsOrder);
  engine::GameObject* coin = world.findAny("coinIconSupermarket");
  if (auto* picture = coin ? coin->getComponent<engine::SpriteRenderer>() : nullptr)
    picture->setSortingOrder(kWordsOrder);
}

}  // namespace game::scenes
