#pragma once
// Teeth brushing: the mug in the house that opens the bathroom sink, the toothbrush, the mouth
// that froths with paste, and the small player of the scene's button sounds.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/Glide.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The tooth mug in the WC: a press takes the pet to the sink, unless it is busy or a panel is open.
class solja : public engine::Component {
public:
  void onPointerDown(const engine::PointerEvent& e) override;
};

// The toothbrush: picked up the pet opens wide, let go it glides 30 % of the way back and jumps
// into its mug.
class Dragzubi : public engine::Component {
public:
  float retrunSpeed = 1.3f;
  engine::Vec3 _startPosition{};
  engine::RoutineHandle _retrunToStart;
  engine::Animator* skala = nullptr;
  engine::Animator* karakter = nullptr;
  // The brush made last.
  static Dragzubi* drag;
  static void resetStatics() { drag = nullptr; }

  void onCreate() override;
  void onDestroy() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

private:
  DragAnchor anchor_;
};

// The pet's mouth in the teeth scene: the paste froths while the brush is in it.
class Enterzubi : public engine::Component {
public:
  engine::Animator* pasta = nullptr;
  // The scrubbing heard while the brush is in the mouth.
  engine::AudioSource* scrub = nullptr;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class UISoundPlayer : public engine::Component {
public:
  std::shared_ptr<engine::AudioClip> ConfirmationSound;
  std::shared_ptr<engine::AudioClip> CoinSound;
  std::shared_ptr<engine::AudioClip> NextRoom;
  engine::AudioSource* _GlobalSoundSource = nullptr;

  void PlayConfirmationSound();
  void PlayCoinSound();

  void onCreate() override;

  ENGINE_OPERATIONS(UISoundPlayer, ENGINE_OP(PlayConfirmationSound), ENGINE_OP(PlayCoinSound))

private:
  void play(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
