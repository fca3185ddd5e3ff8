// The talk-back loop in the house: the microphone icon opens it, the pet listens and speaks
// the recording back through the pitch shift, and the loop survives the ways it can break.
#include <filesystem>

#include "TalkBackTestHouse.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

namespace voice_test {
namespace {

const std::filesystem::path kSpoken = std::filesystem::path(PC_FIXTURES_DIR) / "voice" / "hello.wav";

// Walks the headless audio's call log and adds each comparison's bool to the count, so only Play
// calls naming this source count as one.
size_t playsOn(engine::World& world, const char* source) {
  size_t n = 0;
  for (const engine::AudioCall& c : world.system<engine::AudioEngine>().headless()->calls())
    n += c.kind == engine::AudioCall::Kind::Play && c.source == source;
  return n;
}

// Listen, record, clip, playback in the pet's voice, then listening again: with words spoken
// by a speech synthesiser played into the microphone.
TEST_F(TalkBackHouse, SpokenWordsAreHeardRecordedAndSpokenBackThenTheLoopListensAgain) {
  std::string error;
  auto spoken = engine::FakeMicrophone::fromWav(kSpoken, error);
  ASSERT_NE(spoken, nullptr) << error;
  // The device goes in before the house starts, as in startWithMicrophone. The fixture's mic
  // pointer stays null on this path, so say() can't be used in this test.
  microphone().setDevice(std::move(spoken));
  startHouse();
  std::weak_ptr<engine::AudioClip> recording;
  // The shared pointer is kept only as a weak one. A strong copy here would hold the clip alive
  // and the expired() check after the playback could not pass.
  recorder().OnRecordingEnd.add([&](std::shared_ptr<engine::AudioClip> c) { recording = c; });

  openLoop();
  EXPECT_TRUE(shown(&object("MicStop")));
  EXPECT_TRUE(shown(&object("MicSign"))) << "the microphone is open";
  ASSERT_TRUE(runUntil(State::Record, 1.5f)) << "the words were heard";
  game.run(0.2f, 0.02f);
  EXPECT_TRUE(petIs("Listen"));

  ASSERT_TRUE(runUntil(State::Stop, 6.0f)) << "two seconds after the words";
  ASSERT_FALSE(recording.expired());
  // Length is read now, while the clip is still alive, because it sets how long to run the
  // playback below.
  const double seconds = recording.lock()->length();
  EXPECT_GT(seconds, 1.5);
  EXPECT_LT(seconds, 3.5);
  EXPECT_EQ(recording.lock()->frequency(), 44100);
  EXPECT_TRUE(player().isPlaying());
  EXPECT_EQ(playsOn(game.world(), "AudioPlayer"), 1u);
  EXPECT_EQ(player().gameObject().getComponent<engine::AudioSource>()->outputGroup(),
            loop().mixerPlayer->group("Voice")) << "through the pitch shift";
  game.step(1);
  EXPECT_TRUE(petIs("Speak"));
  EXPECT_FALSE(shown(&object("MicSign"))) << "the microphone is closed while the pet speaks";

  // The clip's own length plus 0.3 s, so the playback has passed its end before the checks.
  game.run(float(seconds) + 0.3f, 0.02f);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_TRUE(recording.expired()) << "freed after its playback";
  EXPECT_FALSE(petIs("Speak"));
  // Record counts as listening too, since the recorder may already have moved on from Sleep.
  EXPECT_TRUE(runUntil(State::Sleep, 0.5f) || recorder().State() == State::Record) << "listening again";
  EXPECT_TRUE(shown(&object("MicSign")));
}

TEST_F(TalkBackHouse, StoppingDuringAPlaybackDoesNotStartTheRecorderAgain) {
  startWithMicrophone();
  openLoop();
  say(1.0f);
  ASSERT_TRUE(runUntil(State::Record, 0.5f));
  ASSERT_TRUE(runUntil(State::Stop, 5.0f));
  ASSERT_TRUE(player().isPlaying());
  game.click("MicStop");
  // Three more seconds give a late end of playback the chance to reopen the recorder, which the
  // checks below rule out.
  game.run(3.0f, 0.05f);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(recorder().State(), State::Stop);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_EQ(loop().currentClip(), nullptr);
  EXPECT_TRUE(shown(&object("MicStart")));
  EXPECT_FALSE(petIs("Speak"));
}

TEST_F(TalkBackHouse, ARecordingThatFillsTheBufferEndsAtItsEndAndIsPlayedBack) {
  startWithMicrophone();
  // Shortens the buffer to 3 s, or 3 * 44100 = 132300 samples, before the loop opens.
  recorder().timeForRecording = 3;
  std::shared_ptr<engine::AudioClip> recording;
  recorder().OnRecordingEnd.add([&](std::shared_ptr<engine::AudioClip> c) { recording = c; });
  openLoop();
  say(0.2f);
  ASSERT_TRUE(runUntil(State::Record, 0.5f));
  // Where the voice began in the buffer, read while still recording. If it were 4410, the clip
  // would have to hold 132300 - 4410 = 127890 samples.
  const int start = recorder().startSample();
  // Ten seconds of tone outlast the 3 s buffer, so silence can't be what ends this recording.
  say(10.0f);  // talking on past the buffer
  ASSERT_TRUE(runUntil(State::Stop, 4.0f));
  ASSERT_NE(recording, nullptr);
  EXPECT_EQ(recording->samples(), 3 * 44100 - start) << "cut at the buffer's end";
  EXPECT_TRUE(player().isPlaying());
}

// The silence stop found nothing left to play: the pet stops listening and the loop listens on.
TEST_F(TalkBackHouse, ARecordingCutToNothingSendsThePetBackToIdleAndListensAgain) {
  startWithMicrophone();
  openLoop();
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  game.run(0.5f, 0.02f);
  say(0.3f);
  ASSERT_TRUE(runUntil(State::Record, 0.5f));
  // The tone lasts 0.3 s, so about 1.3 s of silence has passed here and the recorder is still
  // waiting for the silence to run long enough.
  game.run(1.6f, 0.02f);
  ASSERT_TRUE(petIs("Listen"));
  ASSERT_TRUE(room().speaktalk) << "the listening animation locks the house";
  ASSERT_FALSE(room().EatButton->interactable());
  // The buffer's position stays in the silence after the voice, as if it lagged behind the
  // frames that counted the silence: when the silence ends the recording, the cut leaves nothing.
  int clips = 0;
  // The handle lets this listener be removed after the loop, so that only this one recording is
  // counted.
  const auto counting = recorder().OnRecordingEnd.add([&](std::shared_ptr<engine::AudioClip>) { ++clips; });
  for (int frame = 0; frame < 50 && recorder().State() == State::Record; ++frame) {
    // Set again before every step so the position can't move on: 0.6 s is 26460 samples past the
    // start, beyond the 0.3 s of voice.
    recorderSource().setTimeSamples(recorder().startSample() + int(44100 * 0.6f));
    game.step(1);
  }
  recorder().OnRecordingEnd.remove(counting);
  EXPECT_EQ(clips, 0);
  EXPECT_FALSE(player().isPlaying());
  game.run(1.0f, 0.02f);
  EXPECT_FALSE(petIs("Listen"));
  EXPECT_FALSE(room().speaktalk);
  for (engine::Button* b : {room().SleepButton, room().EatButton, room().WcButton}) EXPECT_TRUE(b->interactable());
  EXPECT_TRUE(recorder().State() == State::Sleep || recorder().State() == State::Record) << "listening again";
}

// A clip whose sound cannot be loaded: the playback ends unsuccessfully, the pet stops speaking
// and the loop listens again.
TEST_F(TalkBackHouse, AClipThatFailsToLoadEndsThePlaybackAndTheLoopGoesOn) {
  startWithMicrophone();
  openLoop();
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  // Takes the recorder out of Sleep first. Otherwise the final wait for Sleep would succeed at
  // once and prove nothing about the loop listening again.
  recorder().StopRecording();
  std::vector<bool> ends;
  player().OnPlaybackEnd.add([&](bool completed) { ends.push_back(completed); });
  auto broken = engine::AudioClip::deferredWav(std::filesystem::path(PC_FIXTURES_DIR) / "voice" / "missing.wav");
  loop().player->StartPlaying(broken);  // as if handed on by the recorder
  game.step(3);
  // Stops the test here if no end was reported, since back() on an empty vector is undefined.
  ASSERT_FALSE(ends.empty());
  EXPECT_FALSE(ends.back());
  EXPECT_FALSE(petIs("Speak"));
  EXPECT_TRUE(runUntil(State::Sleep, 0.5f)) << "the recorder listens again";
}

TEST_F(TalkBackHouse, ThePitchAndDetailBarsSetTheMixerAndTheToggleResetsThem) {
  startWithMicrophone();
  engine::AudioMixer& mixer = *loop().mixerPlayer;
  engine::Scrollbar& pitchBar = *loop().scrollBarPitch;
  engine::Scrollbar& fftBar = *loop().scrollBarFFT;
  EXPECT_NEAR(pitchBar.value(), (1.6f - 0.5f) / 1.5f, 1e-5f) << "the bars start at the mixer's voice";
  const auto read = [&](const char* parameter) {
    // Starts outside both parameters' ranges, so a read that leaves it untouched can't match an
    // expected value.
    float v = -1;
    mixer.getFloat(parameter, v);
    return v;
  };
  // The pitch factor is 0.5 + 1.5 * bar, so the middle of the bar gives 0.5 + 0.75 = 1.25. The
  // starting check above inverts this: 1.6 sits at about 0.733.
  const std::pair<float, float> pitches[] = {{0.0f, 0.5f}, {1.0f, 2.0f}, {0.5f, 1.25f}};
  for (auto [bar, factor] : pitches) {
    pitchBar.setValue(bar);
    EXPECT_FLOAT_EQ(read("PitchShifter"), factor) << "bar at " << bar;
  }
  // The size is 256 + 3840 * bar, so a quarter of the way gives 256 + 960 = 1216.
  const std::pair<float, float> sizes[] = {{0.0f, 256.0f}, {1.0f, 4096.0f}, {0.25f, 1216.0f}};
  for (auto [bar, size] : sizes) {
    fftBar.setValue(bar);
    EXPECT_FLOAT_EQ(read("FFTShifter"), size) << "bar at " << bar;
  }

  auto& effect = *object("VoiceEffect").getComponent<engine::Toggle>();
  effect.setIsOn(false);
  EXPECT_FALSE(pitchBar.interactable());
  EXPECT_FALSE(fftBar.interactable());
  // Switching the effect off must bring the factor to 1.0, which leaves the pitch unchanged. On
  // the bar's scale that is (1.0 - 0.5) / 1.5, a third of the way.
  EXPECT_NEAR(read("PitchShifter"), 1.0f, 1e-5f);
  EXPECT_NEAR(read("FFTShifter"), 2048.0f, 1e-3f);
  effect.setIsOn(true);
  EXPECT_TRUE(pitchBar.interactable());
  EXPECT_FLOAT_EQ(pitchBar.value(), game::SceneManagera::kPlainPitchBar) << "the bars keep their values";
}

TEST_F(TalkBackHouse, LeavingTheLivingRoomOrTheGameClosesTheMicrophone) {
  startWithMicrophone();
  openLoop();
  ASSERT_TRUE(mic->isOpen());
  room().goToKitchen();
  game.step(2);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_FALSE(loop().isOpen());

  // Coming back and opening again shows that leaving the room closed the loop without breaking it,
  // and gives the focus check an open microphone.
  room().goToLivingRoom();
  game.step(2);
  openLoop();
  ASSERT_TRUE(mic->isOpen());
  // No frame is stepped after this, so the microphone must close within the focus change itself.
  game.loseFocus();
  EXPECT_FALSE(mic->isOpen()) << "not listening while the game is in the background";
  EXPECT_TRUE(shown(&object("MicStart")));
}

}  // namespace
}  // namespace voice_test
