// The log keeps every line for the tests to read, but a player's terminal only sees warnings
// and errors unless every level is asked for.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Returns what the four levels print to stderr when echoing starts at the given level. The echo
// settings are static and stay changed afterwards, so callers must put them back.
std::string echoedAt(LogLevel least) {
  Log::setEcho(true);
  Log::setEchoLevel(least);
  testing::internal::CaptureStderr();
  Log::debug("enabled");
  Log::info("a room opened");
  Log::warning("a picture is missing");
  Log::error("the store is damaged");
  return testing::internal::GetCapturedStderr();
}

TEST(Log, TheTerminalShowsWarningsAndErrorsOnlyAndVerboseShowsEveryLine) {
  Log::clear();
  EXPECT_EQ(Log::echoLevel(), LogLevel::Warning) << "the player's default";
  EXPECT_EQ(echoedAt(LogLevel::Warning), "warning: a picture is missing\nerror: the store is damaged\n");
  EXPECT_EQ(echoedAt(LogLevel::Debug),
            "debug: enabled\na room opened\nwarning: a picture is missing\nerror: the store is damaged\n");
  // Restored because the level is shared, and this test itself expects Warning at its start.
  Log::setEchoLevel(LogLevel::Warning);

  // Two runs of four lines each, including those the first run did not echo.
  ASSERT_EQ(Log::lines().size(), 8u) << "every line reaches the sink whatever is echoed";
  EXPECT_EQ(Log::lines()[0].level, LogLevel::Debug);
  EXPECT_EQ(Log::count("enabled"), 2u);
}

TEST(Log, HoursOfLinesKeepOnlyTheRecentOnes) {
  // Echo is turned off to keep this flood of lines off the terminal.
  Log::setEcho(false);
  Log::clear();
  for (size_t i = 0; i < Log::kKeptLines + 10; ++i) Log::debug("line " + std::to_string(i));
  // The limit is an upper bound, so dropping several old lines at once is allowed.
  EXPECT_LE(Log::lines().size(), Log::kKeptLines);
  EXPECT_EQ(Log::lines().back().text, "line " + std::to_string(Log::kKeptLines + 9));
  EXPECT_NE(Log::lines().front().text, "line 0") << "the oldest went first";
}

}  // namespace
