#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli{"Pocket Critter - look after a little critter in its house."};
  cli.add_option("--data-dir", o.dataDir, "Folder for the saved game (default: the user's data folder)");
  cli.add_flag("--headless", o.headless, "Run without a window and print what happens");
  uint64_t seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "Seed for the game's random numbers");
  cli.add_option("--ads", o.ads, "Advert bridge: demo (reward breaks) or off")->check(CLI::IsMember({"demo", "off"}));
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame after --frames frames, then exit");
  cli.add_option("--script", o.script, "Replay the player actions in this file in the window first")
      ->check(CLI::ExistingFile);
  cli.add_option("--frames", o.frames, "Number of frames to run at 1/60 s")->check(CLI::NonNegativeNumber);
  std::string window;
  cli.add_option("--window", window, "Window size as WIDTHxHEIGHT (default 540x960)");
  cli.add_option("--mic", o.mic, "Microphone: on (the desktop's), off, or file:PATH (a WAV heard as if spoken)");
  try {
    cli.parse(argc, argv);
    if (o.mic.rfind("file:", 0) == 0 && o.mic.size() > 5) {
      o.micFile = o.mic.substr(5);
      o.mic = "file";
    } else if (o.mic != "on" && o.mic != "off") {
      throw CLI::ValidationError("--mic", "expected on, off or file:PATH");
    }
    if (!window.empty() && std::sscanf(window.c_str(), "%dx%d", &o.windowWidth, &o.windowHeight) != 2)
      throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960");
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  }
  if (*seedOption) o.seed = seed;
  return o;
}

}  // namespace app
