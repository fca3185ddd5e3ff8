#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// Switches the makeup category: shows that palette and the eraser, and lets only the matching
// face parts take colour.
class SminkaSelect : public engine::Component {
public:
  engine::GameObject* Dugmici = nullptr;
  engine::GameObject* Oci = nullptr;
  engine::GameObject* usta = nullptr;
  engine::GameObject* obrazi = nullptr;
  engine::Collider* kapakl = nullptr;
  engine::Collider* kapakd = nullptr;
  engine::Collider* usne = nullptr;
  engine::Collider* obrazl = nullptr;
  engine::Collider* obrazd = nullptr;
  engine::GameObject* gumica = nullptr;

  void onCreate() override;

  void gotosminkaoci();
  void gotousta();
  void gotoobrazi();
  void ugasi();

  ENGINE_OPERATIONS(SminkaSelect, ENGINE_OP(gotosminkaoci), ENGINE_OP(gotousta), ENGINE_OP(gotoobrazi),
                    ENGINE_OP(ugasi))

private:
  // Which face parts take colour, and which palette shows (none: only the eraser's state).
  void set(bool lids, bool lips, bool cheeks, engine::GameObject* palette, bool eraser);
};

}  // namespace game
