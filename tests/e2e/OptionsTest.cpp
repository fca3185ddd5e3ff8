/*
 * Checks the command line by calling app::parseOptions in-process with a made-up argv, and then
 * how app::seedFor picks a seed from the options and a clock time. The parse helper swallows the
 * parser's output, so a refusal shows as an empty optional together with a non-zero exit code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

struct OptionCase {
  std::vector<std::string> args;
  bool accepted;
};

std::optional<app::Options> parse(std::vector<std::string> args, int& exitCode) {
  args.insert(args.begin(), "pocket-critter");
  // The pointers lead into the strings of args, so they are taken after the program name is
  // inserted; a later insertion could move the strings and leave the pointers dangling.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  auto options = app::parseOptions(int(argv.size()), argv.data(), exitCode);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return options;
}

TEST(CommandLine, WindowSizesAndSeedsAreWholeNumbersInRangeOrRefused) {
  // The large seeds lie either side of a limit: 18446744073709551615 is 2^64 - 1, the largest
  // unsigned 64-bit value, and one more must be refused rather than wrap to 0.
  const OptionCase cases[] = {
      {{"--window", "540x960"}, true},       {{"--window", "1x1"}, true},
      {{"--window", "0x0"}, false},          {{"--window", "-5x-5"}, false},
      {{"--window", "540x960junk"}, false},  {{"--window", "540"}, false},
      {{"--window", "99999x960"}, false},    {{"--seed", "0"}, true},
      {{"--seed", "18446744073709551615"}, true}, {{"--seed", "-1"}, false},
      {{"--seed", "18446744073709551616"}, false}, {{"--seed", "12abc"}, false},
  };
  for (const OptionCase& c : cases) {
    int exitCode = 0;
    const auto options = parse(c.args, exitCode);
    EXPECT_EQ(options.has_value(), c.accepted) << c.args[0] << " " << c.args[1];
    if (!c.accepted) {
      EXPECT_NE(exitCode, 0) << c.args[1];
    }
  }
}

TEST(CommandLine, AcceptedValuesArrive) {
  int exitCode = 0;
  const auto options = parse({"--window", "960x540", "--seed", "18446744073709551615"}, exitCode);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->windowWidth, 960);
  EXPECT_EQ(options->windowHeight, 540);
  EXPECT_EQ(options->seed, 18446744073709551615ull);
}

// A replayed script that drew from the clock's seed played out differently from one run to the
// next (a shower's drops missing a bubble in one run of thirty).
TEST(CommandLine, AScriptWithoutASeedDrawsAlikeWhateverTheClockOnlyPlayDrawsFromTheClock) {
  app::Options play;
  EXPECT_NE(app::seedFor(play, 1'766'620'800), app::seedFor(play, 1'766'620'801));
  app::Options script;
  script.script = "care-day.txt";
  EXPECT_EQ(app::seedFor(script, 1'766'620'800), app::seedFor(script, 1'766'620'801));
  // A seed that is given wins over the clock, for a script and for play alike.
  script.seed = 16;
  play.seed = 16;
  EXPECT_EQ(app::seedFor(script, 1'766'620'800), 16u);
  EXPECT_EQ(app::seedFor(play, 1'766'620'800), 16u);
}

}  // namespace
