#pragma once

namespace game::scenes {

struct MainSceneContext;

// The talk-back behind the microphone icon (recorder, player, loop, voice panel) and the
// sound switch on the sound icon. Needs the pet and the HUD icons to be built.
void buildTalkBack(MainSceneContext& ctx);

}  // namespace game::scenes
