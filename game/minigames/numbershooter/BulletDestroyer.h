#pragma once
#include "engine/core/Component.h"

namespace game {

// Just above the view: takes back the bullets that missed, so the pool has them again.
class BulletDestroyer : public engine::Component {
public:
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
