#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace game {

// The floating present, shown while a rewarded video is ready. Pressing it opens an offer of
// coins for watching the video; the house waits, paused, until the player answers.
class Gift : public engine::Component {
public:
  engine::GameObject* Gift1 = nullptr;  // the offer panel
  engine::ParticleEmitter* snow = nullptr;
  std::shared_ptr<engine::AudioClip> ZVUK;
  engine::AudioSource* giftsound = nullptr;
  engine::Collider* giftcol = nullptr;

  // The offer opens unless a panel, arrangement mode or the level-up splash holds the house.
  void Press();
  // The offer declined.
  void NoPress();
  // The offer taken: the video pays when it has been watched to the end.
  void ShowVideo1();
  // The offer closed by something else (the quit panel): the present can be pressed again
  // and the pet is heard; the house stays as that closer leaves it.
  void Dismiss();

  void onStart() override;
  void onPointerDown(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(Gift, ENGINE_OP(Press), ENGINE_OP(NoPress), ENGINE_OP(ShowVideo1), ENGINE_OP(Dismiss))

private:
  bool pressIgnored() const;
  // Closes the offer and takes the pet back to the living room.
  void closeOffer();
};

}  // namespace game
