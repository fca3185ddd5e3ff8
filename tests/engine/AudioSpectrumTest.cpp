/*
 * Plays sines of known pitch and strength and checks the spectrum a source reports for the sound
 * it has put out. A tone at f Hz belongs in bin f * kSize / rate, and its height should be the
 * amplitude times the volume. Each test starts a source, ticks the world so that sound is put out,
 * and then reads one channel. Silence, mute and stop must still give a successful read, with all
 * bins at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using Spectrum = std::array<float, SpectrumAnalyzer::kBins>;

// `seconds` of a sine on the left channel and silence on the right.
std::shared_ptr<AudioClip> leftSine(float hz, int rate, float amplitude, float seconds = 1.0f) {
  // Samples are interleaved, so frame i has its left value at 2 * i; the right value after it
  // keeps the zero it was created with.
  const int frames = int(seconds * rate);
  std::vector<float> samples(size_t(frames) * 2, 0.0f);
  for (int i = 0; i < frames; ++i)
    samples[size_t(i) * 2] = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * i / rate));
  return AudioClip::fromSamples("sine", std::move(samples), 2, rate);
}

// Index of the highest bin, or the first of equals: an all-zero spectrum gives 0.
int peakBin(const Spectrum& s) { return int(std::max_element(s.begin(), s.end()) - s.begin()); }

class AudioSpectrumTest : public ::testing::Test {
protected:
  void SetUp() override { Log::setEcho(false); }
  // Starts a looping source, so the clip's end cannot cut a measurement short. The world owns the
  // source, and the reference holds as long as the object does.
  AudioSource& playing(std::shared_ptr<AudioClip> clip, float volume = 1.0f) {
    auto& source = world.createObject("Mic").addComponent<AudioSource>();
    source.setClip(std::move(clip));
    source.setLoop(true);
    source.setVolume(volume);
    source.play();
    return source;
  }
  World world;
  Spectrum spectrum{};
};

class KiloHertzPeak : public AudioSpectrumTest, public ::testing::WithParamInterface<int> {};

TEST_P(KiloHertzPeak, LandsOnItsBin) {
  const int rate = GetParam();
  AudioSource& source = playing(leftSine(1000.0f, rate, 0.8f));
  world.tick(0.2f);  // more than 2048 samples at every rate
  ASSERT_TRUE(source.getSpectrum(spectrum, 0));
  // With 2048 samples, 1 kHz falls at 42.67 for 48 kHz, which rounds to bin 43; at 44.1 kHz it is
  // bin 46 and at 16 kHz exactly 128.
  EXPECT_EQ(peakBin(spectrum), int(std::lround(1000.0 * SpectrumAnalyzer::kSize / rate)));
  // Blackman-Harris keeps the energy within a few bins of the peak.
  const int peak = peakBin(spectrum);
  EXPECT_LT(spectrum[size_t(peak + 10)], spectrum[size_t(peak)] * 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Audio, KiloHertzPeak, ::testing::Values(44100, 48000, 16000));

TEST_F(AudioSpectrumTest, ABinCentredSineReadsItsAmplitudeTimesVolumeInEitherWindow) {
  // 1500 Hz at 48 kHz is exactly bin 64.
  AudioSource& source = playing(leftSine(1500.0f, 48000, 0.5f), 0.5f);
  world.tick(0.1f);
  // A bin-centred tone fits a whole number of periods into the block, here 64, so even the
  // rectangular window does not smear it. Both windows must be scaled to read the same height, 0.5
  // * 0.5 = 0.25.
  for (SpectrumWindow window : {SpectrumWindow::Rectangular, SpectrumWindow::BlackmanHarris}) {
    ASSERT_TRUE(source.getSpectrum(spectrum, 0, window));
    EXPECT_EQ(peakBin(spectrum), 64);
    EXPECT_NEAR(spectrum[64], 0.25f, 0.005f);
  }
}

TEST_F(AudioSpectrumTest, ReadsTheChannelAskedFor) {
  AudioSource& source = playing(leftSine(1000.0f, 48000, 0.8f));
  world.tick(0.1f);
  ASSERT_TRUE(source.getSpectrum(spectrum, 1));
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f) << "the right channel is silent";
  // A channel that does not exist is refused with false, unlike a silent one, which succeeds with
  // zeros.
  EXPECT_FALSE(source.getSpectrum(spectrum, -1));
}

TEST_F(AudioSpectrumTest, OnlySoundAlreadyPutOutCounts) {
  AudioSource& source = playing(leftSine(1000.0f, 48000, 0.8f));
  // Read before the first tick: the source is playing, but nothing has gone out.
  ASSERT_TRUE(source.getSpectrum(spectrum, 0));
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f) << "nothing played yet";

  source.setMute(true);
  world.tick(0.1f);
  ASSERT_TRUE(source.getSpectrum(spectrum, 0));
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f) << "a muted source puts out nothing";

  // Stopped first and unmuted after, so the zeros that follow are owed to the stop and not to the
  // mute.
  source.stop();
  source.setMute(false);
  ASSERT_TRUE(source.getSpectrum(spectrum, 0));
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f) << "a stopped source puts out nothing";
}

TEST_F(AudioSpectrumTest, OneShotsAddToTheSourceOutput) {
  auto& source = world.createObject("Mic").addComponent<AudioSource>();
  // No main clip is set, so the whole spectrum comes from the one-shot: amplitude 0.5 times its
  // scale 0.5 is 0.25.
  source.playOneShot(leftSine(1500.0f, 48000, 0.5f), 0.5f);
  world.tick(0.1f);
  ASSERT_TRUE(source.getSpectrum(spectrum, 0));
  EXPECT_EQ(peakBin(spectrum), 64);
  EXPECT_NEAR(spectrum[64], 0.25f, 0.005f);
}

}  // namespace
