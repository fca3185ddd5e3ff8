#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Light;
class ParticleEmitter;
}  // namespace engine

namespace game {

// The bedroom lamp (its object is "LampScript"): switching it off puts the pet to sleep and
// darkens the room, switching it on wakes the pet. The room manager sends "Toggle" when the
// player leaves the bedroom with the pet asleep.
class LightToggle : public engine::Component {
public:
  static constexpr const char* kObjectName = "LampScript";

  std::vector<engine::Light*> moreLights;
  static float ambientIntensityON;
  static float ambientIntensityOFF;
  // Its enabled state is the lamp's state: on while the pet is awake.
  engine::Light* lightToToggle = nullptr;
  engine::Animator* _anim = nullptr;
  engine::Animator* lamp = nullptr;
  engine::ParticleEmitter* stars = nullptr;
  engine::GameObject* blackscreen = nullptr;
  engine::GameObject* lighteffect = nullptr;
  engine::AudioSource* _toogleSound = nullptr;
  engine::AudioSource* _audioSrc = nullptr;
  std::shared_ptr<engine::AudioClip> Play;

  static void resetStatics();

  void Toggle();
  // The player presses the lamp or the light switch: ignored while anything else holds the
  // house (pause, arrangement, level-up, the speed-up offer, the talk-back).
  void Press();

  void onCreate() override;
  void onStart() override;
  void onPointerDown(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(LightToggle, ENGINE_OP(Toggle), ENGINE_OP(Press))

private:
  bool pressIgnored() const;
  void goToSleep();
  void wakeUp();
  void showLampState(bool on);
};

}  // namespace game
