#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

// The kitchen's fridge: a press opens the supermarket, which then lies over the kitchen, so
// the fridge stops taking touches while the shop is shown.
class ClickOnFridge : public engine::Component {
public:
  engine::AudioSource* _audioSrc = nullptr;
  std::shared_ptr<engine::AudioClip> Play;

  void onCreate() override;
  void onUpdate() override;
  void onPointerDown(const engine::PointerEvent& e) override;

private:
  engine::Collider* collider_ = nullptr;
};

}  // namespace game
