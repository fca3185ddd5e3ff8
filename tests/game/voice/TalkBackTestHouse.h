#pragma once
// The house with a fake microphone, for the talk-back tests: the real main scene, the
// recorder, player and loop it builds, and helpers that say what the pet and loop are doing.
#include <memory>
#include <string>

#include "../RoomTestHouse.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/Microphone.h"
#include "engine/ui/Image.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/SceneManagera.h"
#include "game/voice/TalkBackIcon.h"

namespace voice_test {

using State = game::AudioRecorder::RecordingState;

class TalkBackHouse : public rooms_test::RoomHouse {
protected:
  // The tests' own listeners hold references to their locals: gone before the house unloads.
  void TearDown() override {
    if (!game.world().findAny("MicObject")) return;
    recorder().OnRecordingEnd.clear();
    player().OnPlaybackEnd.clear();
  }
  // A fake microphone (8000 to 48000 Hz unless told otherwise) in the living room.
  void startWithMicrophone(engine::MicrophoneRates rates = {8000, 48000}) {
    auto fake = std::make_unique<engine::FakeMicrophone>(rates);
    mic = fake.get();
    microphone().setDevice(std::move(fake));
    startHouse();
  }
  engine::Microphone& microphone() { return game.world().system<engine::Microphone>(); }
  game::SceneManagera& loop() { return *object("MicObject").getComponent<game::SceneManagera>(); }
  game::AudioRecorder& recorder() { return *loop().recorder; }
  game::AudioPlayer& player() { return *loop().player; }
  engine::AudioSource& recorderSource() { return *object("AudioRecorder").getComponent<engine::AudioSource>(); }
  std::string startLook() { return object("MicStart").getComponent<engine::Image>()->sprite(); }

  // The player presses the microphone and the loop waits for the first sound.
  void openLoop() {
    game.click("MicStart");
    game.step(3);
  }
  // Speech stand-in: a tone loud enough to pass the scene's threshold.
  void say(float seconds) { mic->feedTone(seconds, 0.3f, 240.0f); }
  // Frames of 1/50 s until the recorder is in `state` or `seconds` passed.
  bool runUntil(State state, float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) {
      if (recorder().State() == state) return true;
      game.step(1);
    }
    return recorder().State() == state;
  }
  bool petIs(const char* state) { return game.animator().currentStateName() == state; }

  engine::FakeMicrophone* mic = nullptr;
};

}  // namespace voice_test
