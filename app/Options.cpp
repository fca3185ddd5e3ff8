/*
 * Turns the command line into Options and picks the seed for the run. CLI11 checks the simple
 * options while it parses; the window size, seed and microphone arrive as text and are checked
 * afterwards, inside the same try block. Those checks throw CLI11's own error type, so one catch
 * prints the message and sets the exit code for both kinds.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

#include "engine/core/Random.h"

namespace app {
namespace {

// The largest window side we accept: past any display, below what SDL can make.
constexpr int kMaxWindowSide = 16384;

// A whole decimal number filling all of `text`.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be the end of the text:
  // 540 passes, 540px does not. A number too large for T sets the error and is refused as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first x, so 540x960 gives 540 and 960, while in 540x960x2 the height text is 960x2
// and fails. Options is written after both sides pass, never with one side alone.
void readWindowSize(const std::string& text, Options& o) {
  const size_t x = text.find('x');
  const auto width = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(x + 1));
  const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kMaxWindowSide; };
  if (!fits(width) || !fits(height))
    throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT with each side a whole number from 1 to " +
                                               std::to_string(kMaxWindowSide) + ", e.g. 540x960; got " + text);
  o.windowWidth = *width;
  o.windowHeight = *height;
}

uint64_t readSeed(const std::string& text) {
  const auto seed = wholeNumber<uint64_t>(text);
  if (!seed)
    throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615; got " + text);
  return *seed;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli{"Pocket Critter - look after a little critter in its house."};
  cli.add_option("--data-dir", o.dataDir, "Folder for the saved game (default: the user's data folder)");
  cli.add_flag("--headless", o.headless, "Run without a window and print what happens");
  cli.add_flag("--verbose", o.verbose, "Show every log line, not only warnings and errors");
  // Read as text so that readSeed decides what counts as a number and words the error.
  std::string seed;
  auto* seedOption = cli.add_option("--seed", seed, "Seed for the game's random numbers (0 to 2^64 - 1)");
  cli.add_option("--ads", o.ads, "Advert bridge: demo (reward breaks) or off")->check(CLI::IsMember({"demo", "off"}));
  cli.add_option("--ads-break", o.adsTimings.breakSeconds, "With --ads demo: seconds a reward break lasts")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  cli.add_option("--ads-wait", o.adsTimings.waitSeconds,
                 "With --ads demo: seconds from the start of one reward break until the next is offered")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame after --frames frames, then exit");
  cli.add_option("--script", o.script, "Replay the player actions in this file in the window first")
      ->check(CLI::ExistingFile);
  cli.add_option("--frames", o.frames, "Number of frames to run at 1/60 s")->check(CLI::NonNegativeNumber);
  std::string window;
  cli.add_option("--window", window, "Window size as WIDTHxHEIGHT (default 540x960)");
  cli.add_option("--mic", o.mic, "Microphone: on (the desktop's), off, or file:PATH (a WAV heard as if spoken)");
  try {
    cli.parse(argc, argv);
    // The prefix is 5 characters long, so file:a.wav gives the path a.wav, and file: with nothing
    // after it falls through to the error.
    if (o.mic.rfind("file:", 0) == 0 && o.mic.size() > 5) {
      o.micFile = o.mic.substr(5);
      o.mic = "file";
    } else if (o.mic != "on" && o.mic != "off") {
      throw CLI::ValidationError("--mic", "expected on, off or file:PATH");
    }
    if (!window.empty()) readWindowSize(window, o);
    // Asks whether the option was given, so --seed 0 counts as a seed.
    if (*seedOption) o.seed = readSeed(seed);
  } catch (const CLI::ParseError& e) {
    // A request for help arrives here too, as a ParseError whose exit code is 0.
    exitCode = cli.exit(e);
    return std::nullopt;
  }
  return o;
}

// The order sets the priority: --seed wins even when a script is replayed.
uint64_t seedFor(const Options& options, int64_t epochSeconds) {
  if (options.seed) return *options.seed;
  if (!options.script.empty()) return engine::Random::defaultSeed;
  return uint64_t(epochSeconds);
}

}  // namespace app
