#pragma once

namespace engine {
class BoxCollider;
class Collider2D;
class GameObject;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace game {

// The things in the rooms the room operations switch, and the touch areas they enable: the
// shadows, the curtain and its two marks, the shower, the gym's props and light.
struct RoomProps {
  engine::GameObject* Shadows = nullptr;
  engine::GameObject* Zavesa = nullptr;
  engine::Transform* ZavesaOtvorena = nullptr;
  engine::Transform* ZavesaZatvorena = nullptr;
  engine::GameObject* Shower = nullptr;
  engine::GameObject* ShowerEffect = nullptr;
  engine::ParticleEmitter* After = nullptr;
  engine::GameObject* Tegovi1 = nullptr;
  engine::GameObject* Tegovi2 = nullptr;
  engine::GameObject* GymLight = nullptr;
  engine::GameObject* SleepPotion = nullptr;
  // Touch areas: the WC door and the living room's console.
  engine::BoxCollider* vrata = nullptr;
  engine::Collider2D* konzola = nullptr;
};

}  // namespace game
