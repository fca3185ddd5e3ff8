/*
 * Assembles what surrounds a mini-game's play and ends by building the menus, whose canvas and bar
 * it returns for the game to fill. The music clip is loaded and set to loop here but not started;
 * that is left to the frame's setUpSound, which needs the asrc set here.
 */
#include "game/minigames/MiniGameScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/base/StartupError.h"
#include "game/minigames/MiniGameFrame.h"
#include "game/needs/HappinesMiniGames.h"
#include "game/needs/NeedTuning.h"

namespace game {

namespace {
constexpr float kCameraDistance = 10;
constexpr float kMusicVolume = 0.6f;

// The counter's starting value is the house's tuning; a broken tuning file costs the bonus,
// not the game.
float startingPlayPoints() {
  try {
    return NeedTuning::load().miniGameValue;
  } catch (const StartupError& e) {
    engine::Log::warning(std::string("Mini-game: no play points to start from: ") + e.what());
    return 0;
  }
}
}  // namespace

std::shared_ptr<engine::AudioClip> miniGameSound(const std::string& recipe) {
  return engine::SoundRecipe::loadClip(engine::Resources::assetRoot() / "sound" / (recipe + ".json"));
}

MiniGameMenus buildMiniGameScene(engine::World& world, MiniGameFrame& frame, const MiniGameSceneSetup& setup) {
  // With the camera 10 units away, the flat scene lies well within the clip range of 0.3 to 100.
  if (setup.makeCamera)
    engine::Camera::createFlatMain(world, setup.cameraHalfHeight, kCameraDistance).setClipPlanes(0.3f, 100);
  world.createObject("HappinesMiniGames").addComponent<HappinesMiniGames>().value = startingPlayPoints();
  // The source goes on the frame's own object, so the frame must already be attached to one.
  auto& asrc = frame.gameObject().addComponent<engine::AudioSource>();
  asrc.setClip(miniGameSound(setup.music));
  asrc.setLoop(true);
  asrc.setVolume(kMusicVolume);
  frame.asrc = &asrc;
  return buildMiniGameMenus(world, frame, setup.look);
}

}  // namespace game
