#pragma once
// What brushing puts in the teeth scene: the toothbrush in its mug, the mouth with its paste
// froth, and the scene's button sounds; and the mug in the house's WC that leads there.
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class UISoundPlayer;

struct TeethScenePets {
  engine::Animator* pet = nullptr;
  engine::Transform* mouthBone = nullptr;  // what the mouth moves with
  engine::Vec3 mouthAt{};                  // on that bone
  engine::Vec3 mouthSize{1, 1, 1};
};

// The brush, the mouth and the sound player (answered, for the scene's buttons).
UISoundPlayer& buildBrushing(engine::World& world, const TeethScenePets& pets);
// The tooth mug on the WC's toilet tank.
void buildToothMug(engine::World& world, engine::GameObject& wc);

}  // namespace game
