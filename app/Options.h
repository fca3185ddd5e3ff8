#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/plugin/DemoPluginBridge.h"

namespace app {

// What the command line asked for.
struct Options {
  std::filesystem::path dataDir;  // empty: the platform's data folder
  bool headless = false;
  bool verbose = false;  // every log line on the terminal, not only warnings and errors
  std::optional<uint64_t> seed;
  std::string ads = "demo";
  game::DemoTimings adsTimings;  // how --ads demo paces its reward breaks
  std::filesystem::path screenshot;
  std::filesystem::path script;  // player actions replayed in the window first (ScriptedInputs)
  int frames = 0;  // 0: run until quit (headless: a short demo)
  int windowWidth = 540;
  int windowHeight = 960;
  // The microphone: "on" (the desktop's; none headless), "off", or a WAV file played into it.
  std::string mic = "on";
  std::filesystem::path micFile;  // set for --mic=file:PATH
};

// Parses argv; answers none after printing help or an error (exitCode tells which).
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

// The seed the run draws from: the one asked for; else, for a replayed script, one fixed seed,
// so that a script plays out alike whenever it is run; else the clock's, so that play differs
// from one run to the next.
uint64_t seedFor(const Options& options, int64_t epochSeconds);

}  // namespace app
