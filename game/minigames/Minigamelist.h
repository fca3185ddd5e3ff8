#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The card selector of the mini-game panel: one game's view is shown at a time.
class Minigamelist : public engine::Component {
public:
  engine::GameObject* f1 = nullptr;
  engine::GameObject* f2 = nullptr;
  engine::GameObject* f3 = nullptr;
  engine::GameObject* f4 = nullptr;
  engine::GameObject* f5 = nullptr;
  std::shared_ptr<engine::AudioClip> Play;
  engine::AudioSource* _audioSrc = nullptr;

  void F1() { show(0); }
  void F2() { show(1); }
  void F3() { show(2); }
  void F4() { show(3); }
  void F5() { show(4); }

  ENGINE_OPERATIONS(Minigamelist, ENGINE_OP(F1), ENGINE_OP(F2), ENGINE_OP(F3), ENGINE_OP(F4), ENGINE_OP(F5))

private:
  void show(size_t index);
};

}  // namespace game
