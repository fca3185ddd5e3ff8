#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// On every box: a box other than the first that touches the ground ends the play.
class BoxScript : public engine::Component {
public:
  // Where the landing knock plays (the box's own hit on the tower or the ground).
  engine::AudioSource* knock = nullptr;
  std::shared_ptr<engine::AudioClip> thud;

  void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
