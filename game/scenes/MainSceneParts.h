#pragma once
// The pieces of the main-scene builder, one file per area of the house.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
struct HouseManagers;
}

namespace game::scenes {

struct MainSceneContext;

// The registry's look-up of the house's managers on the bootstrap object, in registry order.
HouseManagers findHouseManagers(engine::GameObject& bootstrap);
// The bootstrap object's components, in the order the house needs them.
void addManagers(engine::GameObject& bootstrap);
// The room groups (only the living room shown), the bedroom lamp and the pet's poses.
void buildRooms(MainSceneContext& ctx);
// Reads the needs' tuning into the meters; a broken file stops the house from starting.
void tuneNeeds(MainSceneContext& ctx);

}  // namespace game::scenes
