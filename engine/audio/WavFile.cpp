/*
 * Converts between WAV bytes and audio samples. Reading loads the whole file up to a size limit,
 * walks its chunks to find the format and the sample bytes, and decodes those to floats only after
 * both have been checked. Writing goes the other way: encode() lays out a fixed 44-byte header
 * followed by the clip's 16-bit samples, converted if floats are wanted, and write() puts the
 * result in a file. Parse failures come back as an empty optional with a message in the caller's
 * error string.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"
#include "engine/core/Log.h"
#include "engine/resources/RegularFile.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
// Larger files are not sound effects; refusing them keeps a bad header from eating memory.
constexpr size_t kMaxFileBytes = size_t(256) << 20;

// WAV numbers are little-endian; building them from single bytes works on any host and at any
// alignment.
uint16_t readU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t readU32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void putU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
// Byte by byte: GCC 12 warns falsely (-Wstringop-overflow) about inserting the four as a range.
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

struct Format {
  uint16_t code = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

// What walkChunks() has found so far. The data span points into the caller's bytes, so those must
// outlive it; hasData tells an empty data chunk from an absent one.
struct Chunks {
  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool hasData = false;
};

std::optional<Format> parseFormat(std::span<const uint8_t> body, std::string& error) {
  // The fields read below end at byte 15, so 16 bytes are enough for the plain header.
  if (body.size() < 16) {
    error = "format chunk too short";
    return std::nullopt;
  }
  Format f;
  f.code = readU16(&body[0]);
  f.channels = readU16(&body[2]);
  // A rate above the int range turns negative here and is refused by the range check below.
  f.frequency = int(readU32(&body[4]));
  f.bits = readU16(&body[14]);
  // The extensible header names the real format in the first two bytes of its sub-format.
  if (f.code == kFormatExtensible && body.size() >= 26) f.code = readU16(&body[24]);
  // Tested after the extensible code has been replaced, so such a file passes only if its real
  // format is one of these two. decodeSample() relies on this and looks at the bit count alone.
  bool supported = (f.code == kFormatPcm && f.bits == 16) || (f.code == kFormatFloat && f.bits == 32);
  if (!supported) {
    error = "unsupported sample format " + std::to_string(f.code) + " with " +
            std::to_string(f.bits) + " bits (16-bit PCM or 32-bit float only)";
    return std::nullopt;
  }
  if (f.channels < 1 || f.channels > kMaxChannels) {
    error = "unsupported channel count " + std::to_string(f.channels);
    return std::nullopt;
  }
  if (f.frequency <= 0 || f.frequency > 384000) {
    error = "unsupported sample rate " + std::to_string(f.frequency);
    return std::nullopt;
  }
  return f;
}

// Accepts chunks in any order and steps over unknown ones. If a format or data chunk is repeated,
// the last one wins.
bool walkChunks(std::span<const uint8_t> bytes, Chunks& chunks, std::string& error) {
  // Skips the RIFF tag, the size field and the WAVE tag, which parse() has already required to be
  // there. The RIFF size itself is not consulted.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* header = &bytes[at];
    uint32_t size = readU32(header + 4);
    at += 8;
    // Compares with the bytes left instead of adding size to the position, so a huge size cannot
    // overflow the sum. The loop condition guarantees that the subtraction does not go below zero.
    if (size > bytes.size() - at) {
      error = "chunk runs past the end of the file (truncated)";
      return false;
    }
    std::span<const uint8_t> body = bytes.subspan(at, size);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      chunks.format = parseFormat(body, error);
      if (!chunks.format) return false;
    } else if (std::memcmp(header, "data", 4) == 0) {
      chunks.data = body;
      chunks.hasData = true;
    }
    // A 5-byte chunk moves on by 6. If the last chunk lacks its padding byte, the position lands
    // one past the end and the loop simply stops.
    at += size + (size & 1);  // chunks are padded to an even length
  }
  return true;
}

float decodeSample(const uint8_t* p, const Format& f) {
  // Scaled like encode() so 16-bit round trips are exact to half a step; -32768 clamps.
  if (f.bits == 16) return std::max(fromPcm16(int16_t(readU16(p))), -1.0f);
  float v;
  std::memcpy(&v, p, sizeof v);
  // A NaN would pass through clamp unchanged, so non-finite values become silence first.
  return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

std::optional<WavData> WavFile::parse(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(&bytes[0], "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  Chunks chunks;
  if (!walkChunks(bytes, chunks, error)) return std::nullopt;
  if (!chunks.format) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!chunks.hasData) {
    error = "no data chunk";
    return std::nullopt;
  }
  const Format& f = *chunks.format;
  const size_t bytesPerSample = size_t(f.bits / 8);
  // Every frame must hold one sample per channel: 16-bit stereo takes 4 bytes a frame, so 10 bytes
  // are refused. parseFormat() has ensured at least one channel and 16 or 32 bits, so the divisor
  // is not zero.
  if (chunks.data.size() % (bytesPerSample * f.channels) != 0) {
    error = "data chunk is not a whole number of frames";
    return std::nullopt;
  }
  WavData out{f.channels, f.frequency, {}};
  out.samples.resize(chunks.data.size() / bytesPerSample);
  for (size_t i = 0; i < out.samples.size(); ++i)
    out.samples[i] = decodeSample(&chunks.data[i * bytesPerSample], f);
  return out;
}

std::optional<WavData> WavFile::read(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> bytes = RegularFile::read(file, kMaxFileBytes, error);
  if (!bytes) return std::nullopt;
  return parse({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, error);
}

std::vector<uint8_t> WavFile::encode(const AudioClip& clip, Encoding encoding) {
  const bool isFloat = encoding == Encoding::Float32;
  const uint16_t bits = isFloat ? 32 : 16;
  // Bytes in one frame across all channels: 2 x 16 / 8 = 4 for 16-bit stereo, which at 44100 Hz
  // makes the byte rate below 176400.
  const uint16_t blockAlign = uint16_t(clip.channels() * bits / 8);
  const auto& samples = *clip.data();
  const uint32_t dataBytes = uint32_t(samples.size() * (bits / 8));

  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes - 8 = 36, plus the
  // samples.
  putU32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, isFloat ? kFormatFloat : kFormatPcm);
  putU16(out, uint16_t(clip.channels()));
  putU32(out, uint32_t(clip.frequency()));
  putU32(out, uint32_t(clip.frequency()) * blockAlign);
  putU16(out, blockAlign);
  putU16(out, bits);
  putTag(out, "data");
  putU32(out, dataBytes);
  for (int16_t s : samples) {
    if (isFloat) {
      const float v = fromPcm16(s);
      uint32_t raw;
      // Copies the float's bit pattern so that putU32() can write it in little-endian order.
      std::memcpy(&raw, &v, sizeof raw);
      putU32(out, raw);
    } else {
      putU16(out, uint16_t(s));
    }
  }
  return out;
}

bool WavFile::write(const std::filesystem::path& file, const AudioClip& clip, Encoding encoding) {
  std::vector<uint8_t> bytes = encode(clip, encoding);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open leaves the stream in a failed state, so this check covers opening as well as
  // writing.
  if (!out) {
    Log::error("WavFile: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
