/*
 * Feeds known sine tones through PitchShifter and measures what comes out: its frequency in cents,
 * its loudness, its delay, and whether cutting the input into blocks changes a sample. The shifter
 * keeps state between process() calls, so measurements are taken late in a buffer, once the start
 * has passed. The last test takes the long way round: a clip plays into a mixer group that carries
 * the shift, and the test pulls the mixed sound from a paused SDL device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PitchShifter.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/ToneMeter.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

struct ShiftCase {
  float pitch;
  float fft;
  double hertz;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShiftCase. A failing case then prints its numbers instead of raw bytes.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.hertz << " Hz x " << c.pitch << " at FFT " << c.fft; }

class PitchShifterMovesASine : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(PitchShifterMovesASine, ToTheFactorAtTheSameLoudness) {
  const ShiftCase c = GetParam();
  PitchShifter shifter;
  shifter.setFftSize(c.fft);
  shifter.setPitch(c.pitch);
  std::vector<float> sound = tone::sine(c.hertz, 1.0, kRate);
  shifter.process(sound.data(), sound.data(), int(sound.size()));  // in place
  // Half a second in, sample 24000. The frequency window ends here and the loudness window starts
  // here, so neither overlaps the start of the stream.
  const size_t settled = size_t(kRate / 2);
  EXPECT_NEAR(tone::cents(tone::frequencyAt(sound, settled - tone::kWindow, kRate), c.hertz * c.pitch), 0.0, 1.0);
  // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, which is the 0 dB reference.
  // The 4800 samples are 0.1 s, or 22 whole periods for the 440 Hz tone shifted to 220 Hz.
  const double gainDb = 20 * std::log10(tone::rms(sound, settled, 4800) / (0.5 / std::sqrt(2.0)));
  EXPECT_NEAR(gainDb, 0.0, 1.0);
}

// The cases go down, up and nowhere (factor 1). The size 1500 is no power of two, so one case runs
// with a request that fftSizeFor has to round.
INSTANTIATE_TEST_SUITE_P(Cases, PitchShifterMovesASine,
                         ::testing::Values(ShiftCase{0.5f, 1024, 440}, ShiftCase{1.5f, 2048, 220},
                                           ShiftCase{2.0f, 256, 1000}, ShiftCase{1.0f, 4096, 110},
                                           ShiftCase{1.25f, 1500, 330}));

TEST(PitchShifter, FactorAndSizeStayInTheirRanges) {
  PitchShifter shifter;
  // Order matters: NAN must leave the factor as it was, and 1.2 is what the entry before it set.
  const std::pair<float, float> pitches[] = {{3.0f, 2.0f}, {0.1f, 0.5f}, {1.2f, 1.2f}, {NAN, 1.2f}};
  for (auto [asked, kept] : pitches) {
    shifter.setPitch(asked);
    EXPECT_FLOAT_EQ(shifter.pitch(), kept) << "asked " << asked;
  }
  // Rounding goes to the nearest power of two by ratio, not by distance. Between 2048 and 4096 the
  // turning point is about 2896, so 2800 goes down and 3000 goes up, although 3000 is closer to
  // 2048 by subtraction. The ends clamp to 256 and 4096, and NAN gives 2048.
  const std::pair<float, int> sizes[] = {{0, 256},     {256, 256},   {300, 256},   {1024, 1024}, {2048, 2048},
                                         {2800, 2048}, {3000, 4096}, {9000, 4096}, {NAN, 2048}};
  for (auto [asked, used] : sizes) EXPECT_EQ(PitchShifter::fftSizeFor(asked), used) << "asked " << asked;
}

TEST(PitchShifter, SoundComesOutOneLatencyLaterAndSurvivesSizeChanges) {
  PitchShifter shifter;
  // Silence before the burst makes the delay measurable: the first loud output sample minus this
  // index is the wait.
  constexpr size_t kOnset = 10000;
  std::vector<float> sound(kOnset, 0.0f);
  const std::vector<float> burst = tone::sine(440, 0.5, kRate);
  sound.insert(sound.end(), burst.begin(), burst.end());
  std::vector<float> out(sound.size());
  // The larger sizes pad a shorter frame, so no size waits longer than 32 ms.
  for (float size : {1024.0f, 2048.0f, 4096.0f}) {
    shifter.setFftSize(size);
    // 48000 * 32 / 1000 allows at most 1536 samples.
    EXPECT_LE(shifter.latency(), kRate * 32 / 1000) << "FFT " << size;
    shifter.process(sound.data(), out.data(), int(out.size()));
    size_t heard = 0;
    while (heard < out.size() && std::fabs(out[heard]) < 0.25f) ++heard;
    // Within a period of the tone: the first swing past half strength ends the wait.
    EXPECT_LE(heard, kOnset + size_t(shifter.latency()) + kRate / 440) << "FFT " << size;
    // The tone may show up to 1024 samples before the full latency, but no earlier.
    EXPECT_GE(heard, kOnset + size_t(shifter.latency()) - 1024) << "FFT " << size;
  }

  // Sizes changed between blocks of odd lengths: the stream restarts and settles again.
  for (float size : {4096.0f, 256.0f, 2048.0f}) {
    shifter.setFftSize(size);
    shifter.process(sound.data(), out.data(), 777);
  }
  shifter.setPitch(2.0f);
  std::vector<float> sine = tone::sine(300, 0.6, kRate);
  // The same shifter carries on after the size changes, so a clean 600 Hz at the end shows that
  // nothing of the earlier blocks lingers.
  shifter.process(sine.data(), sine.data(), int(sine.size()));
  EXPECT_NEAR(tone::cents(tone::frequencyAt(sine, sine.size() - tone::kWindow - 64, kRate), 600), 0.0, 1.0);
}

// The audio callback hands over blocks of any length: cut anywhere, the stream is the same
// sample for sample (no seam where one block meets the next).
TEST(PitchShifter, BlocksOfAnyLengthGiveTheSameStream) {
  const std::vector<float> sound = tone::sine(330, 0.5, kRate);
  for (float size : {256.0f, 2048.0f}) {
    PitchShifter whole, pieces;
    for (PitchShifter* s : {&whole, &pieces}) {
      s->setFftSize(size);
      s->setPitch(1.6f);
    }
    std::vector<float> once(sound.size()), cut(sound.size());
    whole.process(sound.data(), once.data(), int(sound.size()));
    // One round of these lengths is 6657 samples. The half second holds 24000, so the list runs
    // three times and part of a fourth, where the 3000 is cut to the 373 samples left.
    const int lengths[] = {1, 7, 511, 512, 513, 64, 2048, 3000, 1};
    for (size_t at = 0, i = 0; at < sound.size(); ++i) {
      const int n = int(std::min<size_t>(size_t(lengths[i % std::size(lengths)]), sound.size() - at));
      pieces.process(sound.data() + at, cut.data() + at, n);
      at += size_t(n);
    }
    for (size_t i = 0; i < sound.size(); ++i) ASSERT_EQ(cut[i], once[i]) << "sample " << i << " at FFT " << size;
  }
}

// The talk-back group carries the shift; voices routed to it come out of the device shifted.
TEST(PitchShiftOnAMixerGroup, ShiftsWhatTheDevicePlaysThroughIt) {
  Log::setEcho(false);
  // Has to happen before the device opens. A driver already chosen in the environment is left
  // alone.
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = SdlAudioDevice::open(/*paused=*/true);
  if (!device) GTEST_SKIP() << "SDL audio cannot start here";
  // Taken before the move below hands the device to the engine, because mixPaused() is still
  // needed afterwards.
  SdlAudioDevice& out = *device;
  World world;
  AudioEngine& audio = world.system<AudioEngine>();
  audio.setOutput(std::move(device));
  AudioMixer& mixer = audio.mixer("Voice");
  mixer.addGroup("TalkBack").addPitchShift({1.0f, 1024.0f});
  // Exposing gives the group's factor and FFT size names, in that order; setFloat and getFloat
  // below reach them by those names.
  ASSERT_TRUE(mixer.exposePitchShift("PitchShifter", "FFTShifter", "TalkBack"));
  EXPECT_FALSE(mixer.exposePitchShift("A", "B", "Master")) << "the master carries no shift";
  ASSERT_TRUE(mixer.setFloat("PitchShifter", 1.5f));
  float read = 0;
  ASSERT_TRUE(mixer.getFloat("FFTShifter", read));
  EXPECT_EQ(read, 1024.0f);

  auto& source = world.createObject("Player").addComponent<AudioSource>();
  source.setOutputGroup(mixer.group("TalkBack"));
  source.setClip(AudioClip::fromSamples("voice", tone::sine(400, 1.0, out.frequency()), 1, out.frequency()));
  source.play();
  world.tick(0.0f);
  // Half a second of interleaved stereo: two floats a frame, and at 48 kHz 24000 frames.
  std::vector<float> stereo(2 * size_t(out.frequency()) / 2);
  out.mixPaused(stereo.data(), out.frequency() / 2);
  std::vector<float> left(stereo.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
  // 400 Hz times the exposed factor 1.5 is 600 Hz.
  EXPECT_NEAR(tone::cents(tone::frequencyAt(left, left.size() - tone::kWindow - 64, out.frequency()), 600), 0.0, 2.0);
}

}  // namespace
