#pragma once

namespace engine {
class World;
}

namespace game {

class SminkaSelect;
class SminkanjeManager;

// The makeup scene's screen: the category buttons, the coin balance, the buy panel and the
// way back to the house.
void buildMakeupUi(engine::World& world, SminkanjeManager& shop, SminkaSelect& select);

}  // namespace game
