// Pocket Critter: picks the saved game's store, the random seed and the backend, then runs
// the world until the player quits.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/AssetFolder.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/Product.h"
#include "app/ScriptedInputs.h"
#include "app/ShiftedClock.h"
#include "app/StopSignals.h"
#include "app/WindowDriver.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/Microphone.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlMicrophone.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/PluginBridge.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/UserCacheFolder.h"
#include "game/character/PetPuppet.h"
#include "game/plugin/PluginBridgeFactory.h"
#include "game/scenes/GameScenes.h"

namespace {

// When the first frame reached the screen, on the clock a launcher outside can read too, so
// bench/startup_times.sh measures from exec to the picture and nothing after it.
void logFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char when[48];
  std::snprintf(when, sizeof when, "%lld.%09ld", static_cast<long long>(now.tv_sec), now.tv_nsec);
  engine::Log::debug(std::string("First frame shown at ") + when + " s (realtime clock)");
}

// The window, until the player closes it or, with --screenshot, for --frames frames; a
// --script is played first.
int runWindowed(engine::World& world, const app::Options& options, app::ShiftedClock& clock) {
  std::string error;
  std::optional<app::ScriptedInputs> script;
  if (!options.script.empty() && !(script = app::ScriptedInputs::load(options.script, error))) {
    std::fprintf(stderr, "--script: %s\n", error.c_str());
    return 2;
  }
  engine::SdlApp window(world, {.title = app::kProductName, .width = options.windowWidth, .height = options.windowHeight});
  if (!window.ok()) return 1;
  world.loadScene(game::scenes::kStartSceneIndex);
  app::WindowDriver driver(window);
  driver.setClock(&clock);
  // A quit before the end is the player's own in a window: told, and the game ends as asked.
  const auto outcome = script ? script->play(driver, world, error) : app::ScriptedInputs::Outcome::Ended;
  if (outcome != app::ScriptedInputs::Outcome::Ended) std::fprintf(stderr, "--script: %s\n", error.c_str());
  if (outcome == app::ScriptedInputs::Outcome::Failed) return 1;
  if (world.hasQuit()) return 0;
  if (!options.screenshot.empty()) {
    const bool written = window.runScreenshot(options.screenshot, std::max(options.frames, 1));
    // Then closed as the window's close button closes it, so the pet is saved as on any quit.
    world.postQuit();
    window.frame(0);
    return written ? 0 : 1;
  }
  window.frame(0);
  logFirstFrame();
  engine::SvgRasterizer::shared().keepFirstPictures();
  window.run();
  return 0;
}

// What the microphone hears: the desktop's own, nothing, or a WAV file. False when the file
// cannot be played.
bool setUpMicrophone(engine::World& world, const app::Options& options) {
  engine::Microphone& microphone = world.system<engine::Microphone>();
  if (options.mic == "file") {
    std::string error;
    auto fake = engine::FakeMicrophone::fromWav(options.micFile, error);
    if (!fake) {
      std::fprintf(stderr, "--mic: cannot play %s: %s\n", options.micFile.string().c_str(), error.c_str());
      return false;
    }
    microphone.setDevice(std::move(fake));
  } else if (options.mic == "on" && !options.headless) {
    microphone.setDevice(std::make_unique<engine::SdlMicrophone>());
  }
  return true;
}

// One way out for the window and headless runs: the quit hooks, then the scene's disable
// hooks (which save the pet) while the store is still the active one, then the last save.
void quit(engine::World& world) {
  if (world.hasQuit()) return;
  world.postQuit();
  world.tick(0);
}

// The assets of the install tree the binary sits in, else of the prefix it was built for, else
// of the source tree it was built from.
bool useAssetFolder() {
  char* base = SDL_GetBasePath();
  const std::filesystem::path binaryFolder = base ? base : "";
  SDL_free(base);
  const auto folder = app::findAssetFolder(binaryFolder);
  if (!folder) {
    std::fprintf(stderr, "Pocket Critter cannot find its assets; looked in:\n");
    for (const auto& candidate : app::assetFolderCandidates(binaryFolder))
      std::fprintf(stderr, "  %s\n", candidate.string().c_str());
    return false;
  }
  engine::Resources::setAssetRoot(*folder);
  engine::Log::info("Assets from " + folder->string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::giveLargeBlocksTheirOwnPages();
  int exitCode = 0;
  auto options = app::parseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  engine::Log::setEchoLevel(options->verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
  if (!useAssetFolder()) return 1;
  // Pictures drawn and controllers parsed in an earlier run are read back instead of made again.
  const auto cacheFolder = engine::userCacheFolder(app::kDataFolder);
  engine::AnimatorController::keepParsedIn(cacheFolder ? std::optional(*cacheFolder / "controllers") : std::nullopt);
  // Read beside the start-up below; the start scene takes it ready.
  game::scenes::loadPetControllerInBackground();
  engine::SvgRasterizer::shared().useDiskCache(cacheFolder ? std::optional(*cacheFolder / "pictures") : std::nullopt);
  // A player's start reads its first pictures beside the window's opening; scripted and
  // headless runs would only make the next start's list theirs.
  if (!options->headless && options->script.empty() && options->screenshot.empty())
    engine::SvgRasterizer::shared().readAheadFirstPictures(engine::Resources::assetRoot());

  // The device clock, which a --script may move on.
  app::ShiftedClock clock;
  engine::Clock::setActive(&clock);
  auto dataDir = options->dataDir.empty() ? engine::Prefs::defaultDirectory(app::kDataFolder) : options->dataDir;
  auto store = engine::Prefs::openFile(engine::Prefs::fileIn(dataDir));
  engine::Prefs::setActive(store.get());
  engine::Random::seedShared(app::seedFor(*options, engine::Clock::active().epochSeconds()));

  // The bridge outlives the world, whose last disable hooks may still call it.
  std::unique_ptr<engine::PluginBridge> plugin;
  engine::World world;
  plugin = game::makePluginBridge(options->ads, world, options->adsTimings);
  game::scenes::registerGameScenes(world, plugin.get());
  int code = 0;
  // Without a window, Ctrl+C and SIGTERM end the run as the window's close does, through to the last save.
  std::optional<app::StopSignals> stopSignals;
  if (options->headless) stopSignals.emplace();
  if (!setUpMicrophone(world, *options)) {
    code = 2;
  } else if (options->headless) {
    engine::Log::setEcho(options->verbose);
    code = app::runHeadless(world, *options, clock);
  } else {
    code = runWindowed(world, *options, clock);
  }
  quit(world);
  store->save();
  engine::Prefs::setActive(nullptr);
  engine::Clock::setActive(nullptr);
  return code;
}
