// The game's own scenes in a hidden window on SDL's software renderer:
//   - a frame of the living room with the HUD and the pet, at 540 x 960 and at 1080 x 1920,
//     and of every other room at 1080 x 1920, once every picture is rasterised (the world's
//     tick, the drawing and the showing), with the heap allocations of a steady frame (every
//     malloc counts, SDL's own included: see bench/support/CountingAllocator.h);
//   - the start scene from nothing to its first drawn frame: world, scenes, window, the
//     scene's build and its pictures rasterised cold;
//   - from the press of the start button to the first drawn frame of the house, cold;
//   - each mini-game's scene from the house to its first drawn frame (cold pictures), and its
//     frames during a play at 1080 x 1920 with the heap allocations each one makes.
//   - the pet busy at 1080 x 1920: in a touch reaction (a cuddle) and running on the treadmill,
//     each to be no slower than the idle living room by more than 20 %, with the heap
//     allocations of a steady frame counted (to be 0);
//   - a furnished living room (the priciest piece of every category, made-up cheeks) and the
//     makeup scene with a palette out, at 1080 x 1920.
// Process-level figures (from exec to the first frame, peak memory of a minute's play) are
// measured by bench/startup_times.sh.
//
//   SDL_VIDEODRIVER=dummy ./bench_startup --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "bench/support/CountingAllocator.h"
#include "engine/animation/Animator.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Managers.h"
#include "game/base/SceneIds.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr float kFrame = 1.f / 60;
// The pet's idle, 4 s at 60 frames a second. Its poses get their ready copies on its second
// round, so steady frames are those after two.
constexpr int kIdleCycle = 240;

// The game on a fresh in-memory store, in a hidden window of the given size; every cache of
// pictures starts empty, as in a new process.
class Session {
public:
  Session(int width, int height, void (*prepare)(engine::Prefs&) = nullptr) : prefs_(engine::Prefs::inMemory()) {
    if (prepare) prepare(*prefs_);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::setEcho(false);
    engine::Resources::reset();
    engine::SvgRasterizer::shared().clear();
    engine::Screen::reset();
    engine::Prefs::setActive(prefs_.get());
    game::Managers::resetStatics();
    world_ = std::make_unique<engine::World>();
    game::scenes::registerGameScenes(*world_);
    app_ = std::make_unique<engine::SdlApp>(*world_, engine::SdlAppOptions{.width = width,
                                                                            .height = height,
                                                                            .vsync = false,
                                                                            .audio = false,
                                                                            .softwareRenderer = true,
                                                                            .hidden = true});
  }
  ~Session() {
    app_.reset();
    world_.reset();
    engine::Prefs::setActive(nullptr);
  }

  bool ok() const { return app_->ok(); }
  engine::World& world() { return *world_; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) app_->frame(kFrame);
  }
  bool frameUntil(const char* element, int limit) {
    for (int i = 0; i < limit; ++i, frames(1))
      if (world_->find(element)) return true;
    return false;
  }
  // The house, with the managers started and every picture of the view rasterised.
  bool enterHouse() {
    world_->loadScene(game::scenes::kMainSceneName);
    frames(2);
    const auto* managers = world_->findAny("Managers")->getComponent<game::Managers>();
    for (int i = 0; i < 30 && !managers->startupFinished(); ++i) frames(1);
    frames(30);
    return managers->startupFinished();
  }
  void pressAndRelease(const char* element) {
    const engine::Vec2 centre = world_->find(element)->getComponent<engine::RectTransform>()->screenRect().center();
    const engine::Vec2 at = app_->toWindow(centre);
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = int(at.x);
      event.button.y = int(at.y);
      SDL_PushEvent(&event);
      frames(1);
    }
  }

private:
  std::unique_ptr<engine::Prefs> prefs_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SdlApp> app_;
};

void countAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_frame"] = double(bench::heapAllocations() - before) / double(state.iterations());
}

void BM_LivingRoomFrame(benchmark::State& state) {
  Session session(int(state.range(0)), int(state.range(1)));
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  session.frames(2 * kIdleCycle);
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
// Two whole cycles of the pet's 4 s idle at 60 frames a second, so every run sees every pose
// (the moments a limb turns slowly cost more than the rest).
BENCHMARK(BM_LivingRoomFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(480)
    ->Unit(benchmark::kMillisecond);

// Every other room the house's buttons open, at the large window: the living room is not the
// only one a player sees.
void BM_RoomFrame(benchmark::State& state, const char* operation, bool lampOff) {
  Session session(1080, 1920);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  session.world().findAny("Managers")->sendMessage(operation);
  session.frames(20);
  if (lampOff) session.world().findAny("LampScript")->sendMessage("Toggle");
  session.frames(2 * kIdleCycle);
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
BENCHMARK_CAPTURE(BM_RoomFrame, kitchen, "goToKitchen", false)->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, wc, "goToWC", false)->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, bedroom, "goToBedRoom", false)->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, bedroom_dark, "goToBedRoom", true)->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomFrame, gym, "goToGym", false)->Iterations(480)->Unit(benchmark::kMillisecond);

void BM_PetCuddledFrame(benchmark::State& state) {
  Session session(1080, 1920);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  session.world().findAny("Character")->getComponent<engine::Animator>()->Play("Cuddle Iddle");
  session.frames(120);
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
// Four passes of the 2 s cuddle.
BENCHMARK(BM_PetCuddledFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

void BM_TreadmillRunFrame(benchmark::State& state) {
  Session session(1080, 1920);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  session.world().findAny("Managers")->sendMessage("goToGym");
  session.frames(20);
  session.world().findAny("Gym")->sendMessage("Run");
  session.frames(100);  // the sweat drop of the start has run down and gone
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
// Three seconds inside the 5 s run.
BENCHMARK(BM_TreadmillRunFrame)->Iterations(180)->Unit(benchmark::kMillisecond);

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartSceneFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Session session(540, 960);
    session.world().loadScene(game::scenes::kStartSceneIndex);
    session.frames(1);
    state.SetIterationTime(secondsSince(start));
    if (!session.world().find("CircleLoading")) state.SkipWithError("no start scene");
  }
}
BENCHMARK(BM_StartSceneFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_StartButtonToHouseFrame(benchmark::State& state) {
  for (auto _ : state) {
    Session session(540, 960);
    session.world().loadScene(game::scenes::kStartSceneIndex);
    if (!session.frameUntil("ButtonClick", 300)) {
      state.SkipWithError("no start button");
      break;
    }
    // A new scene's pictures are rasterised when it first draws, as in a new process.
    engine::SvgRasterizer::shared().clear();
    const auto start = std::chrono::steady_clock::now();
    session.pressAndRelease("ButtonClick");
    bool entered = false;
    for (int i = 0; i < 5 && !entered; ++i) {
      session.frames(1);
      entered = session.world().find("Managers") != nullptr;
    }
    state.SetIterationTime(secondsSince(start));
    if (!entered) state.SkipWithError("the house did not come");
  }
}
BENCHMARK(BM_StartButtonToHouseFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The house first, as a player comes; then the game's pictures are rasterised cold.
void BM_MiniGameLoadToFirstFrame(benchmark::State& state, int scene) {
  for (auto _ : state) {
    Session session(1080, 1920);
    if (!session.ok() || !session.enterHouse()) {
      state.SkipWithError("the house did not start in a window");
      break;
    }
    engine::SvgRasterizer::shared().clear();
    const auto start = std::chrono::steady_clock::now();
    session.world().loadScene(scene);
    session.frames(1);
    state.SetIterationTime(secondsSince(start));
    if (!session.world().find("MiniGameCanvas")) state.SkipWithError("the game did not come");
  }
}
BENCHMARK_CAPTURE(BM_MiniGameLoadToFirstFrame, whackamole, game::GameMiniMAnager::kWhackAMoleScene)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameLoadToFirstFrame, towerjump, game::GameMiniMAnager::kTowerJumpScene)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameLoadToFirstFrame, numbershooter, game::GameMiniMAnager::kNumberShooterScene)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameLoadToFirstFrame, dropthebox, game::GameMiniMAnager::kDropTheBoxScene)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameLoadToFirstFrame, colorswitch, game::GameMiniMAnager::kColorSwitchScene)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// Frames of a play from its second second on: figures rising and sinking, a platform sliding.
void BM_MiniGamePlayFrame(benchmark::State& state, int scene) {
  Session session(1080, 1920);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  session.world().loadScene(scene);
  if (!session.frameUntil("StartPlay", 60)) {
    state.SkipWithError("no play button");
    return;
  }
  session.frames(10);
  session.pressAndRelease("StartPlay");
  session.frames(60);
  const long before = bench::heapAllocations();
  long frames = 0, allocating = 0;
  for (auto _ : state) {
    const long start = bench::heapAllocations();
    session.frames(1);
    ++frames;
    if (bench::heapAllocations() != start) ++allocating;
  }
  state.counters["allocs_per_frame"] = double(bench::heapAllocations() - before) / double(frames);
  // Frames that allocated at all: a game's first sight of a picture, a sound started while the
  // headless audio output records it, the game-over menu's first drawing.
  state.counters["allocating_frames"] = double(allocating);
}
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, whackamole, game::GameMiniMAnager::kWhackAMoleScene)
    ->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, towerjump, game::GameMiniMAnager::kTowerJumpScene)
    ->Iterations(240)->Unit(benchmark::kMillisecond);
// The ship climbing toward its first row (it meets the row after about 7 s).
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, numbershooter, game::GameMiniMAnager::kNumberShooterScene)
    ->Iterations(240)->Unit(benchmark::kMillisecond);
// A box swinging on the rope.
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, dropthebox, game::GameMiniMAnager::kDropTheBoxScene)
    ->Iterations(480)->Unit(benchmark::kMillisecond);
// Cars coming down two roads and meeting their switches.
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, colorswitch, game::GameMiniMAnager::kColorSwitchScene)
    ->Iterations(480)->Unit(benchmark::kMillisecond);

// A player's living room with the priciest piece of every category and made-up cheeks, the
// pet awake in it as it was left a moment ago.
void furnished(engine::Prefs& prefs) {
  prefs.setInt("firstLaunch", 1);
  prefs.setString("timeOnSaveEpoch", std::to_string(std::time(nullptr)));
  prefs.setInt("isAwake", 1);
  for (const char* need : {"eatValue", "playValue", "sleepValue", "wcValue"}) prefs.setFloat(need, 49);
  for (const char* slot : {"tv", "carpet", "wall", "floor", "picture"})
    prefs.setInt(std::string("living-room.") + slot + ".0._selectedItem", 4);
  for (const char* cheek : {"leviobraz", "desniobraz"}) {
    prefs.setFloat(std::string(cheek) + "sminkar", 1);
    prefs.setFloat(std::string(cheek) + "sminkag", 0.6f);
    prefs.setFloat(std::string(cheek) + "sminkaalpha", 0.6f);
  }
}

void BM_FurnishedLivingRoomFrame(benchmark::State& state) {
  Session session(1080, 1920, furnished);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
BENCHMARK(BM_FurnishedLivingRoomFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

// The makeup scene with the eye-shadow palette out, every picture rasterised.
void BM_MakeupSceneFrame(benchmark::State& state) {
  Session session(1080, 1920);
  if (!session.ok()) {
    state.SkipWithError("no window");
    return;
  }
  session.world().loadScene(game::scenes::kMakeupSceneIndex);
  session.frames(3);
  engine::GameObject* manager = session.world().findAny("SminkanjeManager");
  if (!manager) {
    state.SkipWithError("the makeup scene did not come");
    return;
  }
  manager->sendMessage("gotosminkaoci");
  session.frames(60);
  for (auto _ : state) session.frames(1);
}
BENCHMARK(BM_MakeupSceneFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
