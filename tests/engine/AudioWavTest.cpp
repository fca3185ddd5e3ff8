/*
 * Writes WAV files into a temporary folder, reads them back as clips, and checks both the samples
 * and the refusals. Good files make a round trip in each encoding; bad ones are made by damaging
 * chosen bytes of a valid file, and each must give no clip and a log line with the reason. The
 * last tests leave files behind and check a clip's own sample block: range checks, and when
 * writing replaces the block instead of changing it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Gives each test its own empty folder, removed with its contents afterwards, and a log with no
// lines from earlier tests.
class AudioWavTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    std::string pattern = (std::filesystem::temp_directory_path() / "pc-audio-XXXXXX").string();
    // mkdtemp writes the real name over the X characters in place, so the string must be writable
    // and dir is taken from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::path file = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the path is returned.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
    return file;
  }
  std::filesystem::path dir;
};

// The channels differ in sign and size, so swapped or merged channels would show in the
// comparison.
std::shared_ptr<AudioClip> stereoRamp() {
  std::vector<float> samples;
  for (int i = 0; i < 300; ++i) {
    samples.push_back(float(i) / 300.0f);        // left rises
    samples.push_back(-float(i) / 300.0f * 0.5f);  // right falls
  }
  return AudioClip::fromSamples("ramp", std::move(samples), 2, 22050);
}

// An encoding and the largest difference allowed for a sample: none for floats, half of a 16-bit
// step for Pcm16.
struct EncodingCase {
  WavFile::Encoding encoding;
  float tolerance;
};

class WavRoundTrip : public AudioWavTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(WavRoundTrip, KeepsShapeAndSamples) {
  auto original = stereoRamp();
  auto file = dir / "ramp.wav";
  ASSERT_TRUE(WavFile::write(file, *original, GetParam().encoding));
  auto loaded = AudioClip::loadWav(file);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "ramp");
  EXPECT_EQ(loaded->channels(), 2);
  EXPECT_EQ(loaded->frequency(), 22050);
  EXPECT_EQ(loaded->samples(), 300);
  EXPECT_NEAR(loaded->length(), 300.0 / 22050, 1e-9);
  ASSERT_EQ(loaded->data()->size(), original->data()->size());
  for (size_t i = 0; i < original->data()->size(); ++i)
    ASSERT_NEAR((*loaded->data())[i], (*original->data())[i], GetParam().tolerance) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Audio, WavRoundTrip,
                         ::testing::Values(EncodingCase{WavFile::Encoding::Float32, 0.0f},
                                           EncodingCase{WavFile::Encoding::Pcm16, 0.5f / 32767}));

// A valid mono 16-bit file, then one field at a time broken.
std::vector<uint8_t> monoFile() {
  // 100 samples of 2 bytes make 200 bytes of sound behind a 44-byte header.
  auto clip = AudioClip::fromSamples("m", std::vector<float>(100, 0.25f), 1, 8000);
  return WavFile::encode(*clip, WavFile::Encoding::Pcm16);
}

// Stores the low byte first, as WAV does. Both bytes must already exist; the vector is not grown.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

// One way to break the file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BrokenCase {
  const char* name;
  void (*damage)(std::vector<uint8_t>&);
  const char* reason;
};

class BrokenWav : public AudioWavTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenWav, GivesNoClipAndALogLine) {
  std::vector<uint8_t> bytes = monoFile();
  GetParam().damage(bytes);
  auto file = writeFile("broken.wav", bytes);
  EXPECT_EQ(AudioClip::loadWav(file), nullptr);
  EXPECT_TRUE(Log::contains("broken.wav")) << "the log names the file";
  EXPECT_TRUE(Log::contains(GetParam().reason)) << Log::lines().back().text;

  // The same file through the deferred route: a clip object is returned in any case, and the
  // failure shows only when the samples are asked for.
  auto deferred = AudioClip::deferredWav(file);
  EXPECT_EQ(deferred->loadState(), AudioLoadState::Unloaded);
  EXPECT_FALSE(deferred->loadAudioData());
  EXPECT_EQ(deferred->loadState(), AudioLoadState::Failed);
}

// Offsets in the valid file: the format chunk starts at 12, the channel count is at 22, the bits
// per sample at 34, and the data chunk starts at 36. For HalfFrame, three channels of 16 bits make
// frames of 6 bytes, and 200 bytes do not divide by 6.
INSTANTIATE_TEST_SUITE_P(
    Audio, BrokenWav,
    ::testing::Values(
        BrokenCase{"NotRiff", [](auto& b) { std::memcpy(b.data(), "JUNK", 4); }, "not a RIFF/WAVE"},
        BrokenCase{"Truncated", [](auto& b) { b.resize(b.size() - 31); }, "truncated"},
        BrokenCase{"TooShort", [](auto& b) { b.resize(10); }, "not a RIFF/WAVE"},
        BrokenCase{"EightBit", [](auto& b) { put16(b, 34, 8); }, "unsupported sample format"},
        BrokenCase{"TwentyFourBit", [](auto& b) { put16(b, 34, 24); }, "unsupported sample format"},
        BrokenCase{"ZeroChannels", [](auto& b) { put16(b, 22, 0); }, "channel count"},
        BrokenCase{"NoData", [](auto& b) { std::memcpy(&b[36], "junk", 4); }, "no data chunk"},
        BrokenCase{"NoFormat", [](auto& b) { std::memcpy(&b[12], "junk", 4); }, "no format chunk"},
        BrokenCase{"HalfFrame", [](auto& b) { put16(b, 22, 3); }, "whole number of frames"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioWavTest, MissingFileIsLogged) {
  EXPECT_EQ(AudioClip::loadWav(dir / "nothing.wav"), nullptr);
  EXPECT_TRUE(Log::contains("nothing.wav"));
}

TEST_F(AudioWavTest, ExtraChunksAndOddPaddingAreSkipped) {
  std::vector<uint8_t> bytes = monoFile();
  // A 3-byte "LIST" chunk (padded to 4) between "fmt " and "data".
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is the seam between the two chunks. The new chunk states a length of 3 but takes up
  // 4 bytes, so a reader that ignores the padding would look for the next chunk one byte too
  // early.
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  auto clip = AudioClip::loadWav(writeFile("list.wav", bytes));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 100);
  EXPECT_NEAR(clip->sample(50, 0), 0.25f, 1e-4f);
}

TEST_F(AudioWavTest, ClipDataReadsAndWritesInRange) {
  auto clip = AudioClip::create("buffer", 10, 2, 16000);
  ASSERT_NE(clip, nullptr);
  const std::vector<float> frame = {0.5f, -0.5f, 0.25f, -0.25f};
  // Four values are two stereo frames, which fill frames 8 and 9, the last of ten. Starting at 9
  // would need a frame 10, so that write is refused as a whole.
  EXPECT_TRUE(clip->setData(frame, 8));
  std::vector<float> back(4);
  EXPECT_TRUE(clip->getData(back, 8));
  // Samples are kept in 16 bits, so a value may come back up to half a step off.
  for (size_t i = 0; i < frame.size(); ++i) EXPECT_NEAR(back[i], frame[i], 0.5f * kPcm16Step) << i;
  EXPECT_FALSE(clip->setData(frame, 9)) << "two frames do not fit after frame 9";
  EXPECT_FALSE(clip->getData(back, -1));
  EXPECT_TRUE(Log::contains("does not fit"));
  // No channels at all, and five samples that cannot be split into stereo frames: both give no
  // clip.
  EXPECT_EQ(AudioClip::create("bad", 10, 0, 16000), nullptr);
  EXPECT_EQ(AudioClip::fromSamples("odd", std::vector<float>(5), 2, 16000), nullptr);
}

// While someone else holds the sample block, a write goes to a new block and the version changes,
// which tells a holder that its block is out of date. Once the clip is the only owner, the write
// goes into the block itself and the version stays.
TEST_F(AudioWavTest, WritingIntoAClipAnOutputHoldsSwapsTheBlock) {
  auto clip = AudioClip::create("buffer", 4, 1, 16000);
  std::shared_ptr<const AudioClip::Samples> held = clip->data();  // as a playing device would
  const uint64_t version = clip->dataVersion();
  const std::vector<float> one = {1.0f};
  ASSERT_TRUE(clip->setData(one, 0));
  EXPECT_EQ((*held)[0], 0.0f) << "the block an output reads never changes under it";
  EXPECT_EQ(clip->sample(0, 0), 1.0f);
  EXPECT_NE(clip->dataVersion(), version);
  // Lets go of the second reference, which is what makes the next write an unshared one.
  held.reset();
  const uint64_t unshared = clip->dataVersion();
  ASSERT_TRUE(clip->setData(one, 1));
  EXPECT_EQ(clip->dataVersion(), unshared) << "an unshared block is written in place";
}

}  // namespace
