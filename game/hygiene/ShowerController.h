#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "game/base/Glide.h"
#include "game/data/CoinRule.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

class Soap;

// The hand shower in the WC: held over the pet it sprays water, whose drops rinse the foam off
// and freshen the pet; a good lathering rinsed pays 3 coins. Let go, it swings back to its hook
// and a moment later tells whether the pet is clean.
class ShowerController : public engine::Component {
public:
  static constexpr float kShowerWc = 3;
  static constexpr int kPayout = kWashPayoutCoins;
  static constexpr float kPayoutUpTo = 95;
  // More drops than a held shower has falling at once (about 16 a second, each for 1.6 s).
  static constexpr int kDrops = 32;

  int BrojacSapun = 0;
  engine::ParticleEmitter* After = nullptr;
  engine::ParticleEmitter* Bubble = nullptr;
  engine::ParticleEmitter* Bubble1 = nullptr;
  engine::ParticleEmitter* Bubble2 = nullptr;
  engine::ParticleEmitter* emit = nullptr;
  float retrunSpeed = 1.3f;
  Soap* soap = nullptr;
  engine::Vec3 _startPosition{};
  engine::RoutineHandle _retrunToStart;
  engine::AudioSource* _showerSound = nullptr;
  // The template of a water drop; the shower makes its drops from it once, when it starts.
  std::string Unistivac;
  bool provera = false;
  // Where the head may be held: the box above the pet, in world units.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Depth of the drops made at the press, while dragging, and by Stvori.
  float pressDropZ = 0, dragDropZ = 0, stvoriDropZ = 0;

  void Stvori();
  void Ajde();
  engine::Routine Brojac();
  engine::Routine Partikal1();
  engine::Routine Check();

  void onCreate() override;
  void onStart() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(ShowerController, ENGINE_OP(Stvori), ENGINE_OP(Ajde))

private:
  engine::Routine ProveriJosJednom();
  engine::Routine Bubbles();
  engine::Routine Poziv();
  void drop(float z);
  void setBursts(bool on);
  void afterWhenBathing();
  void showSoapArea(bool shown);

  DragAnchor anchor_;
  engine::ObjectPool drops_;
};

}  // namespace game
