#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioMixer;
class Image;
class Toggle;
}  // namespace engine

namespace game {

// The game's sound switch. Its toggle on means silence: "MasterVolume" at -80 dB; off, the
// house sounds at -3.9 dB. The switch is remembered under "SoundOff" and set again at start.
class MicControlC : public engine::Component {
public:
  static constexpr const char* kStoreKey = "SoundOff";
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kSoundDb = -3.9f;

  engine::Toggle* isSoundOn = nullptr;
  engine::AudioMixer* mixer = nullptr;
  // The switch's picture: `soundLook` while the house sounds, `silentLook` while it is quiet.
  engine::Image* icon = nullptr;
  std::string soundLook = "ui/sound_icon";
  std::string silentLook = "ui/sound_off_icon";

  void ToogleSound();

  void onCreate() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(MicControlC, ENGINE_OP(ToogleSound))
};

}  // namespace game
