/*
 * Kills a process at random moments while it saves preferences, then checks that the file holds
 * one whole save. The child writes the same generation number into all keys before each save, so
 * keys that disagree reveal a save that was only partly kept. The parent reopens the file after
 * each kill, and the next child continues from the generation found there, so the number may never
 * fall.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "prefs_TempDir.h"

using engine::Log;
using engine::Prefs;

namespace {

constexpr int kKeys = 20;
constexpr int kKills = 20;

std::string keyName(int i) { return "gen" + std::to_string(i); }

// Saves generation after generation of the same number in every key, continuing from the
// stored generation, until killed (or orphaned).
[[noreturn]] void runWriter(const std::filesystem::path& file, pid_t parent) {
  Log::setEcho(false);
  auto prefs = Prefs::openFile(file);
  // An orphaned process gets a new parent, so this test ends the loop if the test program dies
  // before it can kill the child.
  for (int generation = prefs->getInt(keyName(0)) + 1; getppid() == parent; ++generation) {
    for (int i = 0; i < kKeys; ++i) prefs->setInt(keyName(i), generation);
    prefs->save();
  }
  // Leaves without running the exit handlers and stream flushes that the child inherited from the
  // test program.
  _exit(0);
}

// The generation all keys agree on (0 before the first save), or -1 for a mix.
int storedGeneration(Prefs& prefs) {
  // A missing key counts as 0, so a kill before the first save reads as an agreed generation 0,
  // while a store with only some keys gives a mix.
  const int first = prefs.hasKey(keyName(0)) ? prefs.getInt(keyName(0)) : 0;
  for (int i = 1; i < kKeys; ++i) {
    const int value = prefs.hasKey(keyName(i)) ? prefs.getInt(keyName(i)) : 0;
    if (value != first) return -1;
  }
  return first;
}

TEST(PrefsCrash, AKillAtAnyInstantLeavesOneCompleteSave) {
  PrefsTempDir dir;
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayUs(0, 30000);
  int lastGeneration = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // Taken before the fork, so the child compares against the right process even if the parent is
    // already gone when it starts.
    const pid_t parent = getpid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) runWriter(dir.store(), parent);

    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Also shows that the child was still writing when it was killed and had not ended by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    Log::clear();
    auto prefs = Prefs::openFile(dir.store());
    // The message is built only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
    const int generation = storedGeneration(*prefs);
    ASSERT_NE(generation, -1) << "keys from different saves";
    EXPECT_GE(generation, lastGeneration) << "a finished save was lost";
    lastGeneration = generation;
  }
  EXPECT_GT(lastGeneration, 0) << "the writer never finished a save";
  EXPECT_TRUE(dir.entriesStartingWith("prefs.sqlite3.damaged-").empty());
}

}  // namespace
