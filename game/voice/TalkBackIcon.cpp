/*
 * Mirrors the recorder on the microphone icon and closes the loop when it cannot go on. Recorder
 * events switch the start button's picture, while the sign follows the recorder's state on each
 * update. Closings go through ClickButtonStop behind an isOpen() check, so a stopped loop is not
 * stopped again.
 */
#include "game/voice/TalkBackIcon.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/SceneManagera.h"

namespace game {
namespace {
constexpr float kPulsesPerSecond = 1.2f;
constexpr float kPulse = 0.15f;
}  // namespace

void TalkBackIcon::onCreate() {
  if (!recorder) return;
  _onUnavailable = recorder->OnMicrophoneUnavailable.add([this] {
    showUnavailable(true);
    if (loop && loop->isOpen()) loop->ClickButtonStop();
  });
  // The crossed-out look stays until a recording starts; pressing the button alone does not clear
  // it.
  _onStart = recorder->OnRecordingStart.add([this] { showUnavailable(false); });
}

void TalkBackIcon::onDestroy() {
  if (!recorder) return;
  recorder->OnMicrophoneUnavailable.remove(_onUnavailable);
  recorder->OnRecordingStart.remove(_onStart);
}

void TalkBackIcon::showUnavailable(bool unavailable) {
  _unavailable = unavailable;
  if (startLook) startLook->setSprite(unavailable ? kUnavailableLook : kLook);
}

void TalkBackIcon::onUpdate() {
  if (!sign) return;
  const bool open = recorder && recorder->State() != AudioRecorder::RecordingState::Stop;
  sign->setActive(open);
  if (!open) return;
  const float t = float(world().time().time());
  // Swings between 0.85 and 1.15, one full pulse every 1 / 1.2 = 0.83 seconds.
  const float scale = 1.0f + kPulse * std::sin(2.0f * std::numbers::pi_v<float> * kPulsesPerSecond * t);
  sign->transform().setLocalScale({scale, scale, 1.0f});
}

void TalkBackIcon::onDisable() {
  if (loop && loop->isOpen()) loop->ClickButtonStop();
}

void TalkBackIcon::onFocus(bool focused) {
  // Regaining focus does not reopen the loop.
  if (!focused && loop && loop->isOpen()) loop->ClickButtonStop();
}

}  // namespace game
