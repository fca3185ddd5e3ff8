/*
 * Checks recording through the world's Microphone system, with a FakeMicrophone standing in for
 * hardware. Sound given to the fake arrives in the clip returned by start() only as the world
 * ticks, so a test starts a recording, advances time with run() and then reads the position and
 * the samples. Simulated time decides how much is recorded: seconds run times the sample rate
 * gives the frames expected.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

constexpr const char* kMic = FakeMicrophone::kName;

class MicrophoneTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    auto fake = std::make_unique<FakeMicrophone>(MicrophoneRates{8000, 48000});
    // The system takes ownership of the fake, so this plain pointer is kept for steering it. It is
    // of use only while that device stays installed; a test that sets another one must not touch
    // it afterwards.
    mic = fake.get();
    microphone().setDevice(std::move(fake));
  }
  Microphone& microphone() { return world.system<Microphone>(); }
  void run(float seconds, float dt = 0.02f) {
    // The small margin absorbs rounding in the summed steps: half a second at 0.02 is 25 ticks,
    // and without it a sum just short of 0.5 could add a 26th.
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.tick(dt);
  }

  World world;
  FakeMicrophone* mic = nullptr;
};

TEST_F(MicrophoneTest, WithoutADeviceThereIsNothingToRecord) {
  microphone().setDevice(nullptr);
  EXPECT_TRUE(microphone().devices().empty());
  // Starting from -1 shows that the call writes zeros itself when there is no device.
  int low = -1, high = -1;
  microphone().getDeviceCaps(kMic, low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(microphone().start(kMic, false, 5, 16000), nullptr);
  EXPECT_EQ(microphone().getPosition(kMic), 0);
}

TEST_F(MicrophoneTest, RecordsWhatItHearsIntoTheBufferAndStopsAtItsEnd) {
  int low = 0, high = 0;
  microphone().getDeviceCaps(kMic, low, high);
  EXPECT_EQ(low, 8000);
  EXPECT_EQ(high, 48000);
  mic->feed(std::vector<float>(8000, 0.25f), 8000);  // a second of a steady level at half the rate
  auto buffer = microphone().start(kMic, false, 2, 16000);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->samples(), 32000);
  EXPECT_EQ(buffer->channels(), 1);
  EXPECT_TRUE(buffer->isCapture());
  EXPECT_EQ(microphone().getPosition(kMic), 0) << "nothing heard before the first frame";

  run(0.5f);
  // Half a second at 16000 Hz is 8000 frames, so frame 7999 is the last one written and 8000 the
  // first still untouched.
  EXPECT_EQ(microphone().getPosition(kMic), 8000);
  EXPECT_NEAR(buffer->sample(7999, 0), 0.25f, 0.5f * engine::kPcm16Step) << "kept to the nearest 16-bit step";
  EXPECT_FLOAT_EQ(buffer->sample(8000, 0), 0.0f) << "not written yet";
  run(1.0f);
  // After 1.5 seconds the position is near 24000, while the sound ended at frame 16000. Frame
  // 20000 has therefore been recorded, as silence.
  EXPECT_FLOAT_EQ(buffer->sample(20000, 0), 0.0f) << "silence after the sound ran out";
  EXPECT_TRUE(microphone().isRecording(kMic));

  run(1.0f);
  EXPECT_EQ(microphone().getPosition(kMic), 32000) << "a buffer that does not loop keeps its end";
  EXPECT_FALSE(microphone().isRecording(kMic));

  // A full buffer ends the recording but leaves the position readable; end() is what closes the
  // device and puts the position back to 0.
  microphone().end(kMic);
  EXPECT_FALSE(mic->isOpen());
  EXPECT_EQ(microphone().getPosition(kMic), 0);
}

TEST_F(MicrophoneTest, ALoopingBufferWrapsAndAMuteMicrophoneWritesNothing) {
  auto buffer = microphone().start(kMic, true, 1, 8000);
  // 1.5 seconds at 8000 Hz is 12000 frames in a buffer of 8000, which leaves the position at 4000.
  // Nothing was fed, so silence moves it forward too.
  run(1.5f);
  EXPECT_EQ(microphone().getPosition(kMic), 4000);
  EXPECT_TRUE(microphone().isRecording(kMic));

  // A device that delivers nothing differs from a silent one: no frames arrive, so the position
  // stays at 0 for the whole second. The restart also drops the 4000 reached before.
  mic->setDelivering(false);
  microphone().start(kMic, false, 1, 8000);
  run(1.0f);
  EXPECT_EQ(microphone().getPosition(kMic), 0);
  EXPECT_EQ(microphone().start("Elsewhere", false, 1, 8000), nullptr);
  EXPECT_EQ(microphone().start(kMic, false, 0, 8000), nullptr) << "a buffer of no length";
}

// The buffer is analysed by a source, never played aloud.
TEST_F(MicrophoneTest, ASourceOnTheBufferReadsItsSpectrumWithoutSoundingIt) {
  mic->feedTone(1.0f, 0.5f, 1000.0f);
  auto buffer = microphone().start(kMic, false, 3, 16000);
  run(0.2f);
  auto& source = world.createObject("Recorder").addComponent<AudioSource>();
  source.setClip(buffer);
  source.play();
  run(0.3f);
  std::array<float, SpectrumAnalyzer::kBins> bins{};
  source.getSpectrum(bins, 0, SpectrumWindow::Rectangular);
  EXPECT_GT(std::accumulate(bins.begin(), bins.end(), 0.0f), 0.1f);
  // The source was playing and its spectrum held energy, so an empty call list shows that the
  // capture buffer was never passed on to the output.
  EXPECT_TRUE(world.system<AudioEngine>().headless()->calls().empty());
}

TEST_F(MicrophoneTest, AWavFilePlaysIntoTheMicrophoneEachTimeItOpens) {
  support::TempDir dir;
  auto clip = AudioClip::fromSamples("said", std::vector<float>(11025, 0.5f), 1, 22050);
  ASSERT_TRUE(WavFile::write(dir.path() / "said.wav", *clip, WavFile::Encoding::Pcm16));
  std::string error;
  auto fake = FakeMicrophone::fromWav(dir.path() / "said.wav", error);
  ASSERT_NE(fake, nullptr) << error;
  microphone().setDevice(std::move(fake));
  // The second round proves that opening the device starts the file from its beginning, rather
  // than carrying on after the part already heard. This needs the end() at the foot of each round.
  for (int round = 0; round < 2; ++round) {
    auto buffer = microphone().start(kMic, false, 2, 44100);
    run(1.0f);
    EXPECT_NEAR(buffer->sample(1000, 0), 0.5f, 1e-3f) << "round " << round;
    // The sound fills 22050 frames at 44100 Hz and one second was run, so frame 30000 lies after
    // the sound but within the recorded part.
    EXPECT_EQ(buffer->sample(30000, 0), 0.0f) << "half a second of sound, then silence";
    microphone().end(kMic);
  }
  dir.write("broken.wav", "RIFF nonsense");
  EXPECT_EQ(FakeMicrophone::fromWav(dir.path() / "broken.wav", error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FakeMicrophone::fromWav(dir.path() / "missing.wav", error), nullptr);
}

}  // namespace
