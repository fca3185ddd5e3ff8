#pragma once
#include <cstdint>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// One brush of a makeup palette: owned or locked, its touch area (enabled only when owned, so
// a locked brush cannot be picked up), its price and the lock shown over it.
struct MakeupBrushRecord {
  int32_t Snimanje = 0;
  engine::Collider* Objekat = nullptr;
  int32_t Pare = 0;
  engine::GameObject* LockImage = nullptr;
};

// The palettes' records by category: lipstick, eye shadow, blush, mascara.
struct Karmin : MakeupBrushRecord {};
struct Senke : MakeupBrushRecord {};
struct Rumenilo : MakeupBrushRecord {};
struct Maskara : MakeupBrushRecord {};

}  // namespace game
