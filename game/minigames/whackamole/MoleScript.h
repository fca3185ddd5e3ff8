#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One hole's figure: it rises to the controller's moleUpY, stays up a while and sinks back;
// a tapped figure sinks at once. Its object's name says what it is while it is out: "Mole",
// "Carrot" or "Bomb".
class MoleScript : public engine::Component {
public:
  bool isActive = false;
  float timeToBeUp = 0;
  float speed = 0;
  bool isHit = false;
  engine::Vec3 upPosition{};
  engine::Vec3 startPos{};
  float timer = 0;
  bool isUp = false;
  engine::SpriteRenderer* thisRend = nullptr;
  engine::BoxCollider* collider = nullptr;

  void ActivateMole(float _timeUp, float _speed);
  void DectivateMole();

  void onStart() override;
  void onUpdate() override;

private:
  // Moves toward `target` by at most speed × frame time; true once its height is reached.
  bool moveToward(engine::Vec3 target);
};

}  // namespace game
