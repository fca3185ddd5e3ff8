// The voice recorder: when it hears the player, how it cuts a recording, and what it does when
// the microphone misbehaves.
#include "TalkBackTestHouse.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace voice_test {
namespace {

// A device's range of rates and the rate the recorder should end up with.
struct RateCase {
  engine::MicrophoneRates device;
  int used;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of RateCase. It names
// the device's range in a failing case.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.device.min << "-" << c.device.max << " Hz"; }

class RecorderRates : public TalkBackHouse, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RecorderRates, TakeTheWantedRateWithinWhatTheDeviceOffers) {
  startWithMicrophone(GetParam().device);
  ASSERT_TRUE(recorder().StartRecording());
  EXPECT_EQ(recorder().State(), State::Prepare);
  EXPECT_EQ(recorder().usedFrequency(), GetParam().used);
  EXPECT_EQ(mic->frequency(), GetParam().used);
}

// The wanted 44100 Hz is brought into the device's range: 8000-48000 leaves it alone, 16000-16000
// lowers it to 16000 and 48000-96000 raises it to 48000. A range of 0-0 ends at 100, not at 0.
INSTANTIATE_TEST_SUITE_P(Devices, RecorderRates,
                         ::testing::Values(RateCase{{8000, 48000}, 44100}, RateCase{{16000, 16000}, 16000},
                                           RateCase{{0, 0}, 100}, RateCase{{48000, 96000}, 48000}));

TEST_F(TalkBackHouse, LoudnessExactlyAtTheThresholdIsSilence) {
  startWithMicrophone();
  // 20000 samples at 8000 a second last 2.5 s, longer than all the waits of this test together, so
  // the level never drops out midway.
  mic->feed(std::vector<float>(20000, 0.1f), 8000);  // a steady level reads the same every frame
  recorder().noiseMin = 100;  // deaf while the level comes in: its onset reads louder
  ASSERT_TRUE(recorder().StartRecording());
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  game.step(5);
  const float level = recorder().GetCurrentFrameAverage();
  ASSERT_GT(level, 0.0f);
  // The threshold now equals the measured level. Staying asleep shows that the comparison is
  // strict; lowering it by a thousandth then lets the same sound start a recording within one
  // frame.
  recorder().noiseMin = level;
  game.step(5);
  EXPECT_EQ(recorder().State(), State::Sleep);
  recorder().noiseMin = level * 0.999f;
  game.step(1);
  EXPECT_EQ(recorder().State(), State::Record);
}

TEST_F(TalkBackHouse, NothingIsRecordedWhileThePetItselfIsSounding) {
  startWithMicrophone();
  auto& pet = room().Character->getComponent<engine::AudioSource>() ? *room().Character->getComponent<engine::AudioSource>()
                                                                     : room().Character->addComponent<engine::AudioSource>();
  // The recorder is told which source is the pet's; this is the one it must wait for.
  recorder().Karakter = &pet;
  // 44100 mono samples at 44100 Hz make a giggle of 1 s. Falling asleep takes at most 0.5 s and
  // the run below 0.4 s, so the pet is still sounding at the first check.
  pet.setClip(engine::AudioClip::fromSamples("giggle", std::vector<float>(44100, 0.2f), 1, 44100));
  pet.setVolume(0.8f);
  pet.play();
  ASSERT_TRUE(recorder().StartRecording());
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  say(0.5f);
  game.run(0.4f, 0.02f);
  EXPECT_EQ(recorder().State(), State::Sleep) << "the pet's own sound is not the player";

  game.run(0.7f, 0.02f);  // the giggle is over; its volume stays where it was
  ASSERT_FALSE(pet.isPlaying());
  say(0.5f);
  EXPECT_TRUE(runUntil(State::Record, 0.5f));
}

TEST_F(TalkBackHouse, ARecordingKeepsTheFifthOfASecondBeforeTheVoiceButNotBeforeTheBuffer) {
  startWithMicrophone();
  // The voice is there from the first samples, so a start 0.2 s earlier would lie before the
  // buffer and is held at 0.
  say(1.0f);
  ASSERT_TRUE(recorder().StartRecording());
  ASSERT_TRUE(runUntil(State::Record, 0.3f)) << "heard within the first frames of the buffer";
  EXPECT_EQ(recorder().startSample(), 0);

  recorder().StopRecording();
  // Whatever is left of the first voice is dropped, otherwise the recorder would hear it at once
  // and never fall asleep.
  mic->clear();
  ASSERT_TRUE(recorder().StartRecording());
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  // 49 quiet frames put far more than 0.2 s into the buffer, so this time the full lead fits.
  game.run(0.98f, 0.02f);
  say(1.0f);
  ASSERT_TRUE(runUntil(State::Record, 0.5f));
  const int heardAt = int(recorderSource().timeSamples());
  // 0.2 s at 44100 Hz is 8820 samples: a voice heard at sample 50000 gives a recording that starts
  // at 41180.
  EXPECT_EQ(recorder().startSample(), heardAt - int(44100 * 0.2f));
}

TEST_F(TalkBackHouse, ABufferLongerThanTwentyFiveSecondsNeverRecordsAndFreesTheRoomButtons) {
  startWithMicrophone();
  // One second over the limit of 25.
  recorder().timeForRecording = 26;
  // The buttons are locked by hand first, so finding them free afterwards shows that the recorder
  // released them.
  room().PlayButton->setInteractable(false);
  room().Prekidac->setInteractable(false);
  recorder().StartRecording();
  game.step(1);
  EXPECT_EQ(recorder().State(), State::Stop);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_TRUE(room().PlayButton->interactable());
  EXPECT_TRUE(room().Prekidac->interactable());
  room().EatButton->setInteractable(false);
  game.step(1);
  EXPECT_TRUE(room().EatButton->interactable()) << "again on every frame";
}

// A stop that leaves less than one sample after dropping the last second gives no clip.
TEST_F(TalkBackHouse, AStopWithNothingLeftAfterTheCutGivesNoClip) {
  startWithMicrophone();
  int clips = 0;
  recorder().OnRecordingEnd.add([&](std::shared_ptr<engine::AudioClip>) { ++clips; });
  recorder().StartRecording();
  ASSERT_TRUE(runUntil(State::Sleep, 0.5f));
  say(0.3f);
  ASSERT_TRUE(runUntil(State::Record, 0.5f));
  // Even with the 0.2 s kept from before the voice, this makes only about 0.7 s, short of the
  // second that a stop cuts off.
  game.run(0.5f, 0.02f);
  recorder().StopRecording();  // half a second in: all of it falls in the dropped second
  EXPECT_EQ(clips, 0);
  EXPECT_EQ(recorder().State(), State::Stop);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_EQ(recorderSource().clip(), nullptr) << "the buffer is freed at every stop";
}

TEST_F(TalkBackHouse, AMicrophoneThatNeverDeliversGivesUpAfterTwoSeconds) {
  startWithMicrophone();
  // The microphone opens but hands over no samples, so the recorder cannot get past Prepare.
  mic->setDelivering(false);
  openLoop();
  EXPECT_EQ(recorder().State(), State::Prepare);
  // 1.8 s stays under the limit of 2 s, and the 0.3 s that follow bring the wait to 2.1 s, just
  // past it.
  game.run(1.8f, 0.05f);
  EXPECT_EQ(recorder().State(), State::Prepare) << "a slow microphone still gets its chance";
  game.run(0.3f, 0.05f);
  EXPECT_EQ(recorder().State(), State::Stop);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_TRUE(engine::Log::contains("gave no sound within 2 s"));
  EXPECT_EQ(startLook(), game::TalkBackIcon::kUnavailableLook);
  EXPECT_TRUE(shown(&object("MicStart"))) << "the loop closed: the player may try again";

  // Giving up is not final: the same microphone works on the next try, and the icon gets its
  // normal look back.
  mic->setDelivering(true);
  openLoop();
  EXPECT_EQ(recorder().State(), State::Sleep);
  EXPECT_EQ(startLook(), game::TalkBackIcon::kLook);
}

TEST_F(TalkBackHouse, WithoutAMicrophoneTheIconSaysSoAndNothingOpens) {
  startHouse();  // --mic=off: no device at all
  game.click("MicStart");
  game.step(1);
  // The message is matched as the game writes it, spelling included.
  EXPECT_TRUE(engine::Log::contains("Microphone was not find"));
  EXPECT_EQ(recorder().State(), State::Stop);
  EXPECT_EQ(startLook(), game::TalkBackIcon::kUnavailableLook);
  EXPECT_TRUE(shown(&object("MicStart")));
  EXPECT_FALSE(shown(&object("MicSign")));
}

}  // namespace
}  // namespace voice_test
