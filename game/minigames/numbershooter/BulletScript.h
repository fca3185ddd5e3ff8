#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// A bullet of the ship's pool: fired from just above the ship, it flies straight up at the
// play's bullet speed until it hits a block or the remover above the view.
class BulletScript : public engine::Component {
public:
  engine::Vec2 targetPos{};  // UI units
  engine::AudioSource* audio = nullptr;
  std::shared_ptr<engine::AudioClip> click;

  void Init();
  void FireBullet();
  void onUpdate() override;
};

}  // namespace game
