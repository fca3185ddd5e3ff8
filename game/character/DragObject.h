#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

// The shower curtain, dragged sideways between two limits; let go, it springs open, except
// while the pet sits on the toilet behind it.
class DragObject : public engine::Component {
public:
  engine::AudioSource* _audioSrc = nullptr;
  float minPosition = -5.8f;
  float maxPosition = -2.3f;
  engine::Vec3 screenPoint{};
  engine::Vec3 offset{};
  engine::Animator* anim = nullptr;

  void onCreate() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

  void OpenCurtain();
  void CloseCurtain();
  void PlayAnim_1();
  void PlayAnim_2();
  bool isCurtainOpen() const { return _isCurtainOpen; }

  ENGINE_OPERATIONS(DragObject, ENGINE_OP(OpenCurtain), ENGINE_OP(CloseCurtain), ENGINE_OP(PlayAnim_1),
                    ENGINE_OP(PlayAnim_2))

private:
  void curtainSound();
  bool _isCurtainOpen = false;
};

}  // namespace game
