#pragma once

namespace engine {
class World;
}

namespace game {
class RoomManager;
}

namespace game::scenes {

struct MainSceneContext;

// The shop: its wall, shelves with their tags, and the cart and way-back buttons.
void buildSupermarket(MainSceneContext& ctx, RoomManager& room);
// The economy's coin balance on the shop wall draws over the wall.
void liftShopCoinsOverTheWall(engine::World& world);

}  // namespace game::scenes
