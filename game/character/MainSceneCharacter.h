#pragma once

namespace game::scenes {

struct MainSceneContext;

// The pet: its animator, voice mixer and touch areas.
void buildCharacter(MainSceneContext& ctx);

}  // namespace game::scenes
