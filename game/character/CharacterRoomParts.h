#pragma once

namespace engine {
class World;
}

namespace game {

class RoomManager;

// What the pet's subsystem adds to the rooms once they stand: the curtain's drag in the WC and
// the gym's workouts.
void buildCharacterRoomParts(engine::World& world, RoomManager& room);

// The halo the settings button opens out into, once the button and its pop-up stand.
void buildSettingsExpand(engine::World& world, RoomManager& room);

}  // namespace game
