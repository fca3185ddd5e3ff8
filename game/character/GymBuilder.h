#pragma once

namespace engine {
class World;
}

namespace game {

class RoomManager;

// The gym's workouts on its two icons, the hint for a pet too tired or hungry to train, the
// weights put into the pet's hands, and the poses of a run.
void buildGymWorkOut(engine::World& world, RoomManager& room);

}  // namespace game
