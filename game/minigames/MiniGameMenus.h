#pragma once
#include <string>

#include "engine/resources/Color.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class MiniGameFrame;

// How one game's menus look: its name and one line of how to play, its accent colour, and
// whether its screen lies in landscape.
struct MiniGameLook {
  std::string title;
  std::string howToPlay;
  engine::Color accent;
  bool landscape = false;
  // A picture of the game for the start menu's free space (portrait only); none leaves it out.
  std::string picture;
};

// What the game adds to: the in-game menu (a top bar, for its score and lives labels).
struct MiniGameMenus {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* gameBar = nullptr;
};

// Builds the frame's three menus on a canvas of their own and wires their buttons to the
// frame: play, home and sound on the start and game-over menus, the doubling video, the
// game-over score. The start menu is shown, the others hidden.
MiniGameMenus buildMiniGameMenus(engine::World& world, MiniGameFrame& frame, const MiniGameLook& look);

}  // namespace game
