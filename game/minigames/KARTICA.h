#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// A game card of the mini-game panel: it bounces and clicks when pressed.
class KARTICA : public engine::Component {
public:
  static constexpr float kClickVolume = 0.5f;

  engine::Animator* kartica = nullptr;
  std::shared_ptr<engine::AudioClip> klik;
  engine::AudioSource* zvuk = nullptr;

  void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace game
