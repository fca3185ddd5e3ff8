#pragma once

namespace game {
class RoomManager;
}

namespace game::scenes {

// The hub in the house: the console's touch area and wiggle, the five game cards on the
// mini-game panel with one game's view at a time, the HUD's mini-game button and the sleepy
// hint. Runs after the rooms, the HUD, the panels and the settings are built.
void buildMiniGameHub(RoomManager& room);

}  // namespace game::scenes
