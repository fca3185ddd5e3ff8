// Where the house's exchangeable pieces stand, and the button that chooses each one in
// arrangement mode. Every furniture category of the catalogue has a slot here.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/customization/HouseSlots.h"
#include "game/customization/InstantiateItems.h"
#include "game/rooms/RoomManager.h"
#include "game/base/MainSceneContext.h"
#include "game/customization/MainSceneFurniture.h"
#include "game/rooms/MainSceneRoomParts.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Vec2;

// Surfaces and decoration share this depth, so their sorting orders decide which covers the other.
constexpr float kRoomPictureDepth = 10;
// Also the height of a wall: walls take rows 0 to 1250 and floors the remaining 670 down to 1920.
constexpr float kFloorY = 1250;  // where the room pictures' floors begin

// One row of the furniture table. The room and its layer are pointers to members, since the table
// is constant and the objects are known only once a RoomManager is passed in. The bottom inside
// `site` stays empty in the table; buildFurniture fills it from the pixel position below.
struct Piece {
  GameObject* RoomManager::*room;
  GameObject* RoomManager::*layer;
  PieceSite site;
  Vec2 bottom;  // room-picture pixels
  Vec2 button;
  const char* icon;
};

// The scene's own pieces are each category's first, free item.
const Piece kPieces[] = {
    {&RoomManager::livingRoom, &RoomManager::livingRoomArrangementCanvas,
     {"Tv", "living-room", "tv", {}, 0.8f, "living-tv-1-Chunky-Box-TV"}, {640, 860}, {640, 720}, "tv"},
    {&RoomManager::livingRoom, &RoomManager::livingRoomArrangementCanvas,
     {"Carpet", "living-room", "carpet", {}, 1, "living-carpet-1-Oatmeal-Rug"}, {540, 1640}, {540, 1330}, "carpet"},
    {&RoomManager::livingRoom, &RoomManager::livingRoomArrangementCanvas,
     {"WallPicture", "living-room", "picture", {}, 0.6f, "living-picture-1-Sunny-Meadow"}, {600, 520}, {600, 440}, "picture"},
    {&RoomManager::Kitchen, &RoomManager::KitchenArrangementCanvas,
     {"FridgeItem", "kitchen", "fridge1", {}, 0.95f, "kitchen-fridge1-1-Little-White-Fridge"}, {185, 1290}, {185, 1000}, "fridge1"},
    {&RoomManager::Kitchen, &RoomManager::KitchenArrangementCanvas,
     {"KitchenWindow", "kitchen", "window", {}, 1, "kitchen-window-1-Square-Window"}, {540, 780}, {540, 580}, "window"},
    {&RoomManager::Kitchen, &RoomManager::KitchenArrangementCanvas,
     {"KitchenTable", "kitchen", "table", {}, 0.75f, "kitchen-table-1-Pine-Table"}, {905, 1290}, {905, 1180}, "table"},
    {&RoomManager::WC, &RoomManager::WCArrangementCanvas,
     {"WcCarpet", "wc", "carpet", {}, 1, "wc-carpet-1-Bath-Mat"}, {690, 1705}, {830, 1430}, "carpet"},
    {&RoomManager::WC, &RoomManager::WCArrangementCanvas,
     {"Toilet", "wc", "toilet", {}, 1, "wc-toilet-1-Classic-Toilet"}, {255, 1600}, {255, 1400}, "toilet"},
    {&RoomManager::BedRoom, &RoomManager::BedRoomArrangementCanvas,
     {"Bed", "bed-room", "bed", {}, 1, "bedroom-bed-1-Simple-Cot"}, {450, 1610}, {250, 1420}, "bed"},
};

// The layer is read at the moment of the call, so it has to be set in the RoomManager beforehand.
// Without a layer the slot still exists and shows its stored item, but gets no button to choose
// it.
void chooseButton(engine::World& world, RoomManager& room, GameObject* RoomManager::*layer, InstantiateItems& slot,
                  Vec2 pixel, const char* icon) {
  if (GameObject* canvas = room.*layer) slotButton(world, *canvas, slot, pixel, icon);
}

// A wall or a floor of a room picture, drawn with the material its slot swaps the texture of.
InstantiateItems& surface(engine::World& world, GameObject& group, const char* name, const char* section,
                          const char* category, const char* sceneItem, bool wall) {
  // Slot and quad hold the same material: the slot later changes its mainTexture, and the quad
  // shows the new picture without being told. That is why the pointer is copied into the slot
  // first and moved into the quad only afterwards.
  auto material = engine::Resources::instantiateMaterial(std::string(section) + "/" + category);
  InstantiateItems& slot = surfaceSlot(world, group, name, section, category, material, sceneItem);
  const Vec2 top{0, wall ? 0.f : kFloorY};
  // A wall is 1080 by 1250 with its centre at pixel {540, 625}; a floor is 1080 by 670 with its
  // centre at {540, 1585}.
  const Vec2 size{1080, wall ? kFloorY : 1920 - kFloorY};
  const engine::Vec3 centre = worldAt({top.x + size.x / 2, top.y + size.y / 2});
  // Only x and y come from the pixel position; the depth is set apart, the same as for the
  // decoration.
  slot.gameObject().transform().setLocalPosition({centre.x, centre.y, kRoomPictureDepth});
  auto& quad = slot.gameObject().addComponent<engine::QuadRenderer>();
  quad.setMaterial(std::move(material));
  // A hundred pixels make one unit, so a wall measures 10.8 by 12.5 and a floor 10.8 by 6.7.
  quad.setSize({size.x / 100, size.y / 100});
  quad.setSortingOrder(kRoomPictureOrder);
  return slot;
}

// One element of a room picture, in its place: the fixed decoration, or a surface no slot changes.
void roomElement(engine::World& world, GameObject& group, const char* picture, const char* element) {
  GameObject& object = world.createObject(std::string(group.name()) + "_" + element, &group.transform());
  auto& sprite = object.addComponent<engine::SpriteRenderer>();
  // The part after "#" picks one element of the picture, as in "rooms/living#decor".
  sprite.setSprite(std::string(picture) + "#" + element);
  // One above the surfaces, so a newly chosen wall or floor stays behind the decoration.
  sprite.setSortingOrder(kRoomPictureOrder + 1);
  // The element's frame tells where it lies in the whole picture, so its centre puts it back there
  // and no coordinates need to be kept here.
  const engine::Vec3 at = worldAt(sprite.sprite().frame().center());
  object.transform().setLocalPosition({at.x, at.y, kRoomPictureDepth});
}

// Handles the living room and the WC, and needs both objects to exist. In the living room wall and
// floor can be exchanged; in the WC only the tiles can, and the floor is drawn as a fixed element.
void buildSurfaces(engine::World& world, RoomManager& room) {
  GameObject& living = *room.livingRoom;
  InstantiateItems& wall =
      surface(world, living, "LivingWall", "living-room", "wall", "living-wall-1-Cream-Paint", true);
  InstantiateItems& floor =
      surface(world, living, "LivingFloor", "living-room", "floor", "living-floor-1-Pine-Boards", false);
  roomElement(world, living, "rooms/living", "decor");
  chooseButton(world, room, &RoomManager::livingRoomArrangementCanvas, wall, {180, 900}, "wall");
  chooseButton(world, room, &RoomManager::livingRoomArrangementCanvas, floor, {140, 1300}, "floor");

  GameObject& wc = *room.WC;
  InstantiateItems& tiles = surface(world, wc, "WcTiles", "wc", "tile", "wc-tiles-1-White-Tiles", true);
  roomElement(world, wc, "rooms/wc", "floor");
  roomElement(world, wc, "rooms/wc", "decor");
  chooseButton(world, room, &RoomManager::WCArrangementCanvas, tiles, {540, 380}, "tiles");
}

}  // namespace

// Run it after the rooms are built: the room objects named in the table are used without a check,
// while the curtain, the duvet and the lamp are skipped if they are not there yet.
void buildFurniture(MainSceneContext& ctx, RoomManager& room) {
  engine::World& world = ctx.world;
  for (const Piece& piece : kPieces) {
    // A copy, because the table is constant and the position has to be worked out from pixels.
    PieceSite site = piece.site;
    site.bottom = worldAt(piece.bottom);
    InstantiateItems& slot = pieceSlot(world, *(room.*piece.room), site);
    // The button takes its name from the slot's object, so "Tv" gets "TvChoose".
    chooseButton(world, room, piece.layer, slot, piece.button, piece.icon);
  }
  buildSurfaces(world, room);
  // Pieces standing on spots the rooms placed: the shower curtain, the duvet, the lamp.
  if (room.Zavesa)
    chooseButton(world, room, &RoomManager::WCArrangementCanvas,
                 pieceSlotOn(world, *room.Zavesa, "wc", "curtain", "wc-curtain-1-Plain-Curtain"), {720, 760}, "curtain");
  // The duvet is already drawn by a quad, so the slot takes over that quad's material and changes
  // its texture; position and size stay as the room set them. Without a quad there is no material
  // to change, and no slot is made.
  if (GameObject* duvet = world.findAny("Bedclothes"))
    if (auto* quad = duvet->getComponent<engine::QuadRenderer>())
      chooseButton(world, room, &RoomManager::BedRoomArrangementCanvas,
                   surfaceSlotOn(*duvet, "bed-room", "bed-clothes", quad->material(), "bedroom-bedclothes-1-White-Sheets"),
                   {560, 1250}, "bedclothes");
  // The lamp's object becomes the slot itself and the lantern its child, so every lamp chosen
  // later appears at the same spot.
  if (GameObject* lamp = world.findAny("LampItem"))
    chooseButton(world, room, &RoomManager::BedRoomArrangementCanvas,
                 pieceSlotOn(world, *lamp, "bed-room", "lamp", "bedroom-lamp-1-Paper-Lantern"), {950, 1080}, "lamp");
}

}  // namespace game::scenes
