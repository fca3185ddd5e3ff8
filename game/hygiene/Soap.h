#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/Glide.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The bar of soap in the WC: dragged over the pet it lathers the bubbles it passes and hums
// while it touches the pet's body; let go, it glides back to its dish.
class Soap : public engine::Component {
public:
  static constexpr int kHeldOrder = 150;

  float retrunSpeed = 1.3f;
  engine::GameObject* soapCollider = nullptr;
  engine::GameObject* SoapZvuk = nullptr;
  // Fresh bubbles lathered since the count was last reset; shared by every soap.
  static int32_t KOlkoBalonceta;
  static void resetStatics() { KOlkoBalonceta = 0; }
  engine::Vec3 _startPosition{};
  engine::RoutineHandle _retrunToStart;
  engine::AudioSource* _soapSound = nullptr;

  void onCreate() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

private:
  void setSoapSound(bool on);

  DragAnchor anchor_;
  engine::SpriteRenderer* picture_ = nullptr;
  int restOrder_ = 0;
};

}  // namespace game
