// The real program, started as a player starts it, on a data folder of its own: the start
// button pressed once it shows, the house's frame written out, the pet saved on the way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Frame.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SvgRasterizer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr engine::Color kFur{247.f / 255, 166.f / 255, 96.f / 255};   // the pet's apricot
constexpr engine::Color kGold{245.f / 255, 201.f / 255, 74.f / 255};  // the level badge and coins

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

e2e::Frame readPng(const std::filesystem::path& file) {
  e2e::Frame frame;
  if (auto image = engine::SvgRasterizer::shared().rasterize(file, {}, 1)) {
    frame.width = image->width;
    frame.height = image->height;
    frame.rgba = image->rgba;
  }
  return frame;
}

}  // namespace

TEST(GameBinary, PressesStartOnceItShowsAndDrawsThePetInTheHouse) {
  support::TempDir dir;
  dir.write("enter.txt", "click ButtonClick\n");
  const auto shot = dir.path() / "house.png";
  const auto log = dir.path() / "run.log";
  // SDL's dummy drivers (see GameWindow); the sanitizer options come with the test.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The pictures it draws are kept in a cache folder of the test's own.
  setenv("XDG_CACHE_HOME", (dir.path() / "cache").c_str(), 1);
  const std::string command = quoted(PC_GAME_BINARY) + " --data-dir " + quoted(dir.path() / "data") + " --script " +
                              quoted(dir.path() / "enter.txt") + " --screenshot " + quoted(shot) +
                              " --frames 30 --window 540x960 > " + quoted(log) + " 2>&1";
  // The second run reads the pictures the first one drew and kept, and shows the same house.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "pictures drawn" : "pictures read back");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << contentsOf(log);
    const e2e::Frame frame = readPng(shot);
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    // The pet stands in the middle of the room; the HUD's badge and coin sit along the top.
    EXPECT_GE(frame.countNear(135, 190, 405, 560, kFur, 14), 3000) << "the pet's fur in the middle";
    EXPECT_GE(frame.countNear(0, 860, 540, 960, kGold, 20), 500) << "the level badge and the coin counter";
    ASSERT_TRUE(std::filesystem::is_directory(dir.path() / "cache/pocket-critter/pictures"));
    EXPECT_FALSE(std::filesystem::is_empty(dir.path() / "cache/pocket-critter/pictures"));
  }

  auto store = engine::Prefs::openFile(engine::Prefs::fileIn(dir.path() / "data"));
  ASSERT_NE(store, nullptr);
  for (const char* key : {"eatValue", "playValue", "wcValue", "sleepValue", "timeOnSaveEpoch"})
    EXPECT_TRUE(store->hasKey(key)) << key << " saved when the house closed";
}

// Headless runs quit the way the window does, so the second run on a folder finds the pet the
// first one saved instead of starting a new one.
TEST(GameBinary, TwoHeadlessRunsOnOneFolderResumeThePet) {
  support::TempDir dir;
  const auto data = dir.path() / "data";
  const auto log = dir.path() / "run.log";
  const std::string command =
      quoted(PC_GAME_BINARY) + " --headless --data-dir " + quoted(data) + " --frames 60 > " + quoted(log) + " 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << contentsOf(log);
  {
    auto store = engine::Prefs::openFile(engine::Prefs::fileIn(data));
    for (const char* key : {"firstLaunch", "timeOnSave", "timeOnSaveEpoch", "eatValue", "lastLoadedRoom"})
      EXPECT_TRUE(store->hasKey(key)) << key << " saved by the first headless run";
    // A well-fed pet, as if the first run had fed it: a new pet would start at 50.
    store->setFloat("eatValue", 91);
    store->save();
  }
  status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << contentsOf(log);
  const std::string printed = contentsOf(log);
  const size_t at = printed.find("eat ");
  ASSERT_NE(at, std::string::npos) << printed;
  EXPECT_GE(std::stoi(printed.substr(at + 4)), 85) << "the second run goes on with the saved pet:\n" << printed;
}

namespace {

// The game started as a terminal's foreground program: SIGINT at its default (a background
// job of a script inherits it ignored, and the game leaves an ignored signal ignored).
pid_t startGame(const std::vector<std::string>& args, const std::filesystem::path& log,
                const std::filesystem::path& cache) {
  const pid_t game = fork();
  if (game != 0) return game;
  signal(SIGINT, SIG_DFL);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(out, 2);
  std::vector<char*> argv{const_cast<char*>(PC_GAME_BINARY)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(PC_GAME_BINARY, argv.data());
  _exit(127);
}

// Waits until the game's output says `line`, then sends `signal`; the game must end well and
// leave the pet saved, as closing its window does.
void stopOnceShown(pid_t game, const std::filesystem::path& log, const std::string& line, int signal,
                   const std::filesystem::path& data) {
  ASSERT_GT(game, 0);
  for (int i = 0; i < 1200 && contentsOf(log).find(line) == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool shown = contentsOf(log).find(line) != std::string::npos;
  kill(game, shown ? signal : SIGKILL);  // never left running
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  ASSERT_TRUE(shown) << contentsOf(log);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << contentsOf(log);
  auto store = engine::Prefs::openFile(engine::Prefs::fileIn(data));
  for (const char* key : {"eatValue", "timeOnSaveEpoch"}) EXPECT_TRUE(store->hasKey(key)) << key << " saved";
}

}  // namespace

// Ctrl+C in the terminal a player started the game from ends it as closing the window does:
// the pet is saved on the way out.
TEST(GameBinary, CtrlCEndsTheWindowedGameAndSavesThePet) {
  support::TempDir dir;
  dir.write("enter.txt", "click ButtonClick\n");
  const auto data = dir.path() / "data", log = dir.path() / "run.log";
  // The script has entered the house when the first frame after it is shown.
  const pid_t game = startGame({"--verbose", "--data-dir", data.string(), "--script", (dir.path() / "enter.txt").string(),
                                "--window", "270x480"},
                               log, dir.path() / "cache");
  stopOnceShown(game, log, "First frame shown", SIGINT, data);
}

// So does Ctrl+C or a SIGTERM (a session ending, a service stopped) in a run without a window.
TEST(GameBinary, ASignalEndsAHeadlessRunAndSavesThePet) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    support::TempDir dir;
    const auto data = dir.path() / "data", log = dir.path() / "run.log";
    // Frames enough for days of game time: only the signal ends it.
    const pid_t game = startGame({"--headless", "--data-dir", data.string(), "--frames", "2000000000"}, log,
                                 dir.path() / "cache");
    stopOnceShown(game, log, "In the house", signal, data);
    EXPECT_NE(contentsOf(log).find("Stopped by signal"), std::string::npos) << contentsOf(log);
  }
}
