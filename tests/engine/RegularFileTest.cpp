/*
 * Checks that file reading and JSON parsing report failure through an empty result and a message
 * in the caller's string. A table of makers puts a different kind of thing at one path, and a
 * single parameterised test reads it back with a 64 byte limit. Separate tests cover an endless
 * device and the byte positions in parse errors.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/JsonText.h"
#include "engine/resources/RegularFile.h"
#include "tests/support/TempDir.h"

namespace {

using engine::RegularFile;

struct FileCase {
  const char* name;
  const char* error;  // empty: the read succeeds
  void (*make)(const std::filesystem::path&);
};
// GoogleTest finds this overload by argument type and prints the case by name in failure messages.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// The temporary stream is closed at the end of the statement, so the bytes are written out before
// the test reads the file.
void writeText(const std::filesystem::path& file, size_t bytes) { std::ofstream(file) << std::string(bytes, 'x'); }

const FileCase kFiles[] = {
    {"a small file", "", [](const auto& f) { writeText(f, 10); }},
    {"a file of exactly the limit", "", [](const auto& f) { writeText(f, 64); }},
    {"a file past the limit", "larger than 64 bytes", [](const auto& f) { writeText(f, 65); }},
    {"nothing there", "no such file", [](const auto&) {}},
    {"a folder", "not a regular file", [](const auto& f) { std::filesystem::create_directory(f); }},
    // A FIFO would block the open for ever: it is refused before anything is opened.
    {"a FIFO", "not a regular file", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
};

class RegularFileRead : public ::testing::TestWithParam<FileCase> {};

TEST_P(RegularFileRead, ReadsOnlyRegularFilesUpToTheLimit) {
  support::TempDir dir;
  const std::filesystem::path file = dir.path() / "input";
  GetParam().make(file);
  std::string error;
  const auto text = RegularFile::read(file, 64, error);
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(text.has_value(), error.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileRead, ::testing::ValuesIn(kFiles), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so "a FIFO" becomes
  // "a_FIFO".
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(RegularFileRead, TheEndlessDeviceIsRefusedAtOnce) {
  std::string error;
  EXPECT_FALSE(RegularFile::read("/dev/zero", 1 << 20, error));
  EXPECT_EQ(error, "not a regular file");
}

TEST(JsonTextParse, EveryFaultBecomesWordsWithAPlace) {
  // Positions count from 1. "[1, 2" has five bytes, so its error at byte 6 is just past the end;
  // an oversized number is placed at its last digit, byte 6 in "[1e330]".
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2", "syntax error at byte 6"},
      {"[1e330]", "a number too large at byte 6"},
      {"{\"a\": -1e400}", "a number too large at byte 12"},
  };
  for (auto [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(engine::JsonText::parse(text, error)) << text;
    EXPECT_EQ(error, expected) << text;
  }
  std::string error;
  // A large exponent alone is no fault: 1e300 still fits in a double.
  EXPECT_EQ(engine::JsonText::parse("{\"a\": 1e300}", error)->at("a").get<double>(), 1e300);
}

}  // namespace
