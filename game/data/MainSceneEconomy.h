#pragma once

namespace game::scenes {

struct MainSceneContext;

// Coin displays, XP bar and level number, the level-up splash with its icon template and
// LightsLevel, and the kitchen's food row; wires them into the economy managers.
void buildEconomy(MainSceneContext& ctx);

}  // namespace game::scenes
