#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/base/MainSceneContext.h"
#include "game/base/UiParts.h"
#include "game/character/CharacterRoomParts.h"
#include "game/character/MainSceneCharacter.h"
#include "game/core/MainScene.h"
#include "game/makeup/LipsShown.h"
#include "game/makeup/MakeupMirror.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/ArrangementUi.h"
#include "game/customization/MainSceneFurniture.h"
#include "game/core/MainSceneErrorPanel.h"
#include "game/data/MainSceneEconomy.h"
#include "game/feeding/FeedingParts.h"
#include "game/feeding/MainSceneFeeding.h"
#include "game/feeding/MainSceneRoomSupermarket.h"
#include "game/hygiene/WashParts.h"
#include "game/minigames/MainSceneMiniGames.h"
#include "game/needs/MainSceneHud.h"
#include "game/plugin/PluginScenes.h"
#include "game/rooms/LightsSettingsScenes.h"
#include "game/rooms/MainSceneRoomParts.h"
#include "game/customization/WardrobeMenager.h"
#include "game/customization/WardrobeUi.h"
#include "game/rooms/RoomManager.h"
#include "game/voice/MainSceneTalkBack.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainSceneParts.h"

namespace game::scenes {

// The room groups (only the living room shown), their furniture, the pet's poses, the HUD
// room buttons and icons, the quit and mini-game panels and the room sounds.
void buildRooms(MainSceneContext& ctx) {
  engine::World& world = ctx.world;
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  buildCamera(world);
  placePoses(room);
  buildLivingRoom(ctx, room);
  if (room.Open) MakeupMirror::attach(*room.Open);
  buildKitchen(ctx, room);
  buildFridgeDoor(room);
  buildWC(ctx, room);
  buildBedRoom(ctx, room);
  buildGym(ctx, room);
  buildSupermarket(ctx, room);
  buildWardrobeCorner(ctx, room);
  buildPetProps(ctx, room);
  buildWash(world, room, ctx.character);
  buildRoomHud(ctx, room);
  buildFurniture(ctx, room);
  buildHousePanels(ctx, room);
  buildRoomSounds(world, room);
  bindFaceMaterials(room);
  room.HudCanvas = &ctx.hudCanvas;
  buildCharacterRoomParts(world, room);
  ctx.character.transform().setPosition(room.CharacterLivingRoomPostion);
}

void wireRoomsToEconomy(MainSceneContext& ctx) {
  auto& room = *ctx.bootstrap.getComponent<RoomManager>();
  room.CoinsIcon = ctx.world.findAny("CoinCounter");
  liftShopCoinsOverTheWall(ctx.world);
}

// The bootstrap object comes first, so its managers start before the rest of the scene is
// born and, should the start fail, the rest never runs.
void buildMainScene(engine::World& world) {
  engine::GameObject& bootstrap = world.createObject("Managers");
  addManagers(bootstrap);
  world.createObject("MainScene").addComponent<MainScene>();
  engine::GameObject& hud = uiCanvas(world, "HudCanvas", 0);
  engine::GameObject& character = world.createObject("Character");
  MainSceneContext ctx{world, bootstrap, hud, character};
  buildCharacter(ctx);
  LipsShown::attach(character);
  if (auto* room = bootstrap.getComponent<RoomManager>(); room && room->eatCollider) makeMouth(*room->eatCollider);
  buildRooms(ctx);
  buildTalkBack(ctx);
  buildNeedsHud(ctx);
  buildBedroomLights(ctx);
  buildSettings(ctx);
  buildSettingsExpand(world, *bootstrap.getComponent<RoomManager>());
  buildGift(ctx);
  auto& arrangement = *bootstrap.getComponent<ArrangementManager>();
  auto& room = *bootstrap.getComponent<RoomManager>();
  buildArrangementUi(world, hud, arrangement, room);
  buildWardrobe(world, character, *bootstrap.getComponent<WardrobeMenager>(), arrangement, room);
  // Last of the house's pieces: the hub wires the console to the panel, HUD and settings.
  buildMiniGameHub(room);
  buildStartupErrorPanel(world);
  tuneNeeds(ctx);
  buildEconomy(ctx);
  buildFoodRow(ctx);
  wireRoomsToEconomy(ctx);
  buildNotifications(world);
}

}  // namespace game::scenes
