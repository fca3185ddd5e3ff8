#pragma once
#include <memory>
#include <string>

#include "game/minigames/MiniGameMenus.h"

namespace engine {
class AudioClip;
class World;
}  // namespace engine

namespace game {

class MiniGameFrame;

// What every game scene has besides its own play: the flat main camera (unless the game made
// its own first), the play-points counter, the music on the controller's asrc and the
// frame's menus.
struct MiniGameSceneSetup {
  MiniGameLook look;
  float cameraHalfHeight = 9.6f;  // scene units
  std::string music;              // sound recipe of the music loop
  bool makeCamera = true;         // false when the game carries its own
};

MiniGameMenus buildMiniGameScene(engine::World& world, MiniGameFrame& frame, const MiniGameSceneSetup& setup);

// A sound recipe under assets/sound/ ("minigames/mole_hit"); a broken recipe is logged and
// answers no clip.
std::shared_ptr<engine::AudioClip> miniGameSound(const std::string& recipe);

}  // namespace game
