/*
 * Checks the playback chain from the bottom up: a fixed-size ring, the voice mixer on its own,
 * then an SDL device fed by an AudioEngine. In the device tests a change made on a source reaches
 * the device when the world ticks, so a tick must come between the change and the mix that should
 * show it. Two of these tests open the device paused and pull the mixes themselves with mixPaused;
 * the last lets it run and watches its frame counter. A device test is skipped where the device
 * does not open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/SpscRing.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(AudioRing, KeepsOrderAcrossWrapsAndRefusesWhenFull) {
  SpscRing<int, 4> ring;
  int next = 0, expected = 0, out = 0;
  // Each round fills the ring to 4 and takes 3 out, so one value stays behind and later rounds add
  // only three. Sixteen values pass through four places, which makes the indices wrap with the
  // ring partly full.
  for (int round = 0; round < 5; ++round) {
    while (ring.push(next)) ++next;
    EXPECT_EQ(next - expected, 4) << "holds exactly its capacity";
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(ring.pop(out));
      EXPECT_EQ(out, expected++);
    }
  }
  while (ring.pop(out)) EXPECT_EQ(out, expected++);
  EXPECT_EQ(expected, next);
}

TEST(AudioVoiceMixer, ResamplesEndsAndFreesTheSlot) {
  VoiceMixer mixer;
  const std::vector<int16_t> ramp = toPcm16(std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f});  // mono
  mixer.apply({.kind = AudioCommand::Kind::Start, .slot = 3, .gain = 0.5f, .step = 0.5,
               .samples = ramp.data(), .frames = 4, .channels = 1});
  EXPECT_TRUE(mixer.busy(3));
  std::vector<float> out(2 * 10);
  mixer.render(out.data(), 10);
  // Half-speed: every second output frame falls between two clip frames.
  const float expected[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f};
  // Frame 1 sits at clip position 0.5: halfway from 0.0 to 0.2 is 0.1, and the gain of 0.5 makes
  // it 0.05. Frame 7, at position 3.5, has no next clip frame to blend with, so the last one holds
  // at 0.3.
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(out[size_t(2 * i)], expected[i], kPcm16Step) << "frame " << i;
    EXPECT_EQ(out[size_t(2 * i)], out[size_t(2 * i + 1)]) << "mono feeds both sides";
  }
  EXPECT_EQ(out[16], 0.0f) << "the clip ended after its fourth frame";
  EXPECT_FALSE(mixer.busy(3));
}

TEST(AudioVoiceMixer, GainChangesGlideOverOneBuffer) {
  VoiceMixer mixer;
  const std::vector<int16_t> ones(64, toPcm16(1.0f));
  mixer.apply({.kind = AudioCommand::Kind::Start, .slot = 0, .loop = true, .gain = 1.0f, .step = 1.0,
               .samples = ones.data(), .frames = 64, .channels = 1});
  // Applied before the first render, yet the voice still starts near 1.0 and reaches 0 at the end
  // of the buffer: a new gain is a target, not a jump. The next buffer is then silent throughout.
  mixer.apply({.kind = AudioCommand::Kind::Gain, .slot = 0, .gain = 0.0f});
  std::vector<float> out(2 * 100);
  mixer.render(out.data(), 100);
  EXPECT_GT(out[0], 0.9f);
  EXPECT_NEAR(out[2 * 49], 0.5f, 0.02f);
  EXPECT_NEAR(out[2 * 99], 0.0f, 1e-5f);
  mixer.render(out.data(), 100);
  EXPECT_EQ(out[2 * 50], 0.0f);
  EXPECT_TRUE(mixer.busy(0)) << "a silent looping voice still plays";
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    // SDL reads the driver name when its audio starts, so it has to be set before a test opens the
    // device. A driver already chosen in the environment is kept.
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // A constant clip at the device's own rate, so mixed samples are gain x value (to the
  // 16-bit step the clip keeps it in).
  std::shared_ptr<AudioClip> level(float value, int rate, int frames) {
    return AudioClip::fromSamples("level", std::vector<float>(size_t(frames), value), 1, rate);
  }
};

TEST_F(SdlAudioDeviceTest, OpensAndMixesAClipThroughTheEngine) {
  auto device = SdlAudioDevice::open(/*paused=*/true);
  if (!device) GTEST_SKIP() << "SDL audio cannot start here";
  // Taken before the pointer is moved into the engine, because the tests still need the device
  // itself to pull mixes from it.
  SdlAudioDevice& out = *device;
  World world;
  AudioEngine& audio = world.system<AudioEngine>();
  audio.setOutput(std::move(device));
  auto& source = world.createObject("Speaker").addComponent<AudioSource>();
  // At 4096 frames the clip outlasts the four mixes of 256, so the silences checked below come
  // from the volume and the stop, not from the clip running out.
  source.setClip(level(0.5f, out.frequency(), 4096));
  source.setVolume(0.5f);
  source.play();
  world.tick(0.0f);

  std::vector<float> mixed(2 * 256);
  out.mixPaused(mixed.data(), 256);
  for (float s : mixed) ASSERT_NEAR(s, 0.25f, 0.5f * kPcm16Step);

  source.setVolume(0.0f);
  world.tick(0.0f);
  out.mixPaused(mixed.data(), 256);  // the glide down
  out.mixPaused(mixed.data(), 256);
  for (float s : mixed) ASSERT_EQ(s, 0.0f);

  // The volume goes back up first, so that the silence after this tick can only be the work of
  // stop().
  source.setVolume(1.0f);
  source.stop();
  world.tick(0.0f);
  out.mixPaused(mixed.data(), 256);
  for (float s : mixed) ASSERT_EQ(s, 0.0f);
}

TEST_F(SdlAudioDeviceTest, FreesSlotsOfFinishedVoicesForReuse) {
  auto device = SdlAudioDevice::open(/*paused=*/true);
  if (!device) GTEST_SKIP() << "SDL audio cannot start here";
  SdlAudioDevice& out = *device;
  World world;
  world.system<AudioEngine>().setOutput(std::move(device));
  auto& source = world.createObject("Speaker").addComponent<AudioSource>();
  // A blip of 64 frames ends inside a single mix of 128, so its voice is finished before the next
  // one starts. Two overlapping blips would give 0.2 rather than 0.1.
  auto blip = level(0.1f, out.frequency(), 64);
  std::vector<float> mixed(2 * 128);
  // Three times as many blips as slots: each must give its slot back once it played out.
  for (int i = 0; i < 3 * VoiceMixer::kSlots; ++i) {
    source.playOneShot(blip);
    world.tick(0.1f);
    out.mixPaused(mixed.data(), 128);
    ASSERT_NEAR(mixed[0], 0.1f, 0.5f * kPcm16Step) << "blip " << i;
  }
  EXPECT_FALSE(Log::contains("voices busy"));
}

TEST_F(SdlAudioDeviceTest, TheAudioThreadMixesOnItsOwn) {
  auto device = SdlAudioDevice::open();
  if (!device) GTEST_SKIP() << "SDL audio cannot start here";
  SdlAudioDevice& out = *device;
  World world;
  world.system<AudioEngine>().setOutput(std::move(device));
  auto& source = world.createObject("Speaker").addComponent<AudioSource>();
  source.setClip(level(0.5f, out.frequency(), 512));
  source.setLoop(true);
  source.play();
  world.tick(0.0f);
  // The wait gives up after 500 sleeps of 10 ms, about five seconds, so a device that never calls
  // back fails the test instead of hanging it.
  const uint64_t before = out.framesMixed();
  // Waits for the callback to come round, not for any speed.
  for (int i = 0; i < 500 && out.framesMixed() == before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(out.framesMixed(), before);
}

}  // namespace
