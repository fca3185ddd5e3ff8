#pragma once

namespace engine {
class World;
}

namespace game {

// The pet at the dressing table: three palettes of brushes with their locks, the eraser, the
// face parts that take colour, the category buttons, the buy panel and the way back.
void buildMakeupScene(engine::World& world);

}  // namespace game
