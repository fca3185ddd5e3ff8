#pragma once

namespace engine {
class Animator;
class AudioMixer;
}  // namespace engine

namespace game {

// The part of the player manager that the folders below core/ read: the pet's animation
// controller and voice, awake or asleep, and whether it sits on the toilet. PlayerManager is
// the one implementation; Managers::playerView() hands it down.
class PlayerView {
public:
  engine::Animator* anim = nullptr;
  bool isAwake = false;
  engine::AudioMixer* KarakterZvuk = nullptr;

  // On the toilet for the long visit (the WC meter's numberTwo).
  virtual bool onToilet() const = 0;

protected:
  ~PlayerView() = default;
};

}  // namespace game
