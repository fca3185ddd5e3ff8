#pragma once

namespace game::scenes {

struct MainSceneContext;

// The four need bars with their captions, the light switch and the advert panels.
void buildNeedsHud(MainSceneContext& ctx);

}  // namespace game::scenes
