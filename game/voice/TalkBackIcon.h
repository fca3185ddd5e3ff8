#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AudioRecorder;
class SceneManagera;

// The microphone icon's looks: the red sign pulses whenever the microphone is open, the
// start button shows a crossed-out microphone after the microphone could not be used, and
// the loop ends when the icon leaves the screen or the game loses focus, so the microphone
// is never open unseen.
class TalkBackIcon : public engine::Component {
public:
  static constexpr const char* kLook = "ui/mic_icon";
  static constexpr const char* kUnavailableLook = "ui/mic_off_icon";

  AudioRecorder* recorder = nullptr;
  SceneManagera* loop = nullptr;
  engine::Image* startLook = nullptr;
  engine::GameObject* sign = nullptr;

  bool unavailable() const { return _unavailable; }

  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;
  void onFocus(bool focused) override;
  void onDestroy() override;

private:
  void showUnavailable(bool unavailable);

  bool _unavailable = false;
  engine::Event<>::Handle _onUnavailable = 0, _onStart = 0;
};

}  // namespace game
