// The game's own scenes in a hidden window on SDL's software renderer:
//   - a frame of the living room with the HUD and the pet, at 540 x 960 and at 1080 x 1920,
//     and of every other room at 1080 x 1920, once every picture is rasterised (the world's
//     tick, the drawing and the showing), with the heap allocations of a steady frame (every
//     malloc counts, SDL's own included: see bench/support/CountingAllocator.h);
//   - the start scene from nothing to its first drawn frame: world, scenes, window, the
//     scene's build and its pictures, drawn cold or read from a picture cache left by an
//     earlier run; and its steady frames at 1080 x 1920;
//   - from the press of the start button to the first drawn frame of the house, likewise;
//   - each mini-game's scene from the house to its first drawn frame (cold pictures), and its
//     frames during a play at 1080 x 1920, a bot playing it, with the heap allocations they
//     make (to be 0, events included: figures hit, landings, the score changing).
//   - the pet busy at 1080 x 1920: in a touch reaction (a cuddle) and running on the treadmill,
//     each to be no slower than the idle living room by more than 20 %, with the heap
//     allocations of a steady frame counted (to be 0);
//   - a furnished living room (the priciest piece of every category, made-up cheeks) and the
//     makeup scene with a palette out, at 1080 x 1920;
//   - care at 1080 x 1920: the shop's full fruit page, a food dragged about before the pet's
//     mouth, the shower held over a pet in a full coat of foam (allocations counted), and the
//     teeth scene from the house to its first drawn frame.
// Process-level figures (from exec to the first frame, peak memory of a minute's play) are
// measured by bench/startup_times.sh.
//
//   SDL_VIDEODRIVER=dummy ./bench_startup --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "bench/support/CountingAllocator.h"
#include "bench/support/GameSession.h"
#include "bench/support/KeptPictures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "game/base/SceneIds.h"
#include "game/character/PetPuppet.h"
#include "game/hygiene/SoapBubbles.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/colorswitch/SwitchScript.h"
#include "game/minigames/towerjump/TowerJumpMain.h"
#include "game/minigames/whackamole/MoleScript.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"

namespace {

using bench::Session;

// The pet's idle, 4 s at 60 frames a second. Its poses get their ready copies on its second
// round, so steady frames are those after two.
constexpr int kIdleCycle = 240;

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

// Seconds from nothing to the start scene's first drawn frame: world, scenes, window, the
// scene's build and its pictures.
double startSceneFirstFrame(benchmark::State& state) {
  engine::AnimatorController::clearCache();
  const auto start = std::chrono::steady_clock::now();
  // As the game starts it, before its window.
  game::scenes::loadPetControllerInBackground();
  Session session(540, 960);
  session.world().loadScene(game::scenes::kStartSceneIndex);
  session.frames(1);
  const double seconds = secondsSince(start);
  if (!session.world().find("CircleLoading")) state.SkipWithError("no start scene");
  return seconds;
}

// Times one cold start case, without (argument 0) or with (1) the pictures an earlier run kept;
// with them, one untimed pass fills the cache first.
void timeWithKeptPictures(benchmark::State& state, double (*measure)(benchmark::State&)) {
  const bench::KeptPictures pictures(state.range(0) != 0);
  if (pictures.kept()) measure(state);
  for (auto _ : state) state.SetIterationTime(measure(state));
}

void registerStartCase(const char* name, double (*measure)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, timeWithKeptPictures, measure)
      ->ArgName("pictures_kept")
      ->Arg(0)
      ->Arg(1)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5)
      ->UseManualTime();
}

// The start scene's steady frames at the large window, waiting for the start button.
void BM_StartSceneFrame(benchmark::State& state) {
  Session session(1080, 1920);
  if (!session.ok()) {
    state.SkipWithError("no window");
    return;
  }
  session.world().loadScene(game::scenes::kStartSceneIndex);
  session.frames(2 * kIdleCycle);
  if (!session.world().find("ButtonClick")) {
    state.SkipWithError("no start button");
    return;
  }
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
BENCHMARK(BM_StartSceneFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

// Seconds from the press of the start button to the house's first drawn frame.
double startButtonToHouseFrame(benchmark::State& state) {
  Session session(540, 960);
  session.world().loadScene(game::scenes::kStartSceneIndex);
  if (!session.frameUntil("ButtonClick", 300)) {
    state.SkipWithError("no start button");
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  session.pressAndRelease("ButtonClick");
  bool entered = false;
  for (int i = 0; i < 5 && !entered; ++i) {
    session.frames(1);
    entered = session.world().find("Managers") != nullptr;
  }
  const double seconds = secondsSince(start);
  if (!entered) state.SkipWithError("the house did not come");
  return seconds;
}

[[maybe_unused]] const bool kStartCasesRegistered = [] {
  registerStartCase("BM_StartSceneFirstFrame", startSceneFirstFrame);
  registerStartCase("BM_StartButtonToHouseFrame", startButtonToHouseFrame);
  return true;
}();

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

// A mini-game's scene loaded from the house and its play started, on one seed whichever cases
// ran before (the bots' plays depend on the draws); false, with the case skipped, when the
// house or the play button does not come.
constexpr uint64_t kPlaySeed = 1;
bool startPlay(benchmark::State& state, Session& session, int scene) {
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return false;
  }
  engine::Random::seedShared(kPlaySeed);
  session.world().loadScene(scene);
  if (!session.frameUntil("StartPlay", 60)) {
    state.SkipWithError("no play button");
    return false;
  }
  session.frames(10);
  session.pressAndRelease("StartPlay");
  return true;
}

// The measured frames of a play: allocations per frame, and the frames that allocated at all
// (a game's first sight of a picture, a sound started while the headless audio output records
// it, the game-over menu's first drawing).
template <class Frame>
void measurePlayFrames(benchmark::State& state, Frame frame) {
  const long before = bench::heapAllocations();
  long allocating = 0;
  for (auto _ : state) {
    const long at = bench::heapAllocations();
    frame();
    allocating += bench::heapAllocations() != at;
  }
  countAllocations(state, before);
  state.counters["allocating_frames"] = double(allocating);
}

// A player who taps every mole as soon as it is up and lets carrots and bombs sink, so the
// play goes on with moles rising, hit, scored and sinking.
bool whackEveryMole(Session& session) {
  if (!game::WhackAMoleMain::Instance) return false;
  const engine::Camera* camera = engine::Camera::main(session.world());
  for (const game::MoleScript* mole : game::WhackAMoleMain::Instance->moles)
    if (mole->isActive && mole->isUp && !mole->isHit && mole->gameObject().name() == "Mole") {
      const engine::Vec3 at = camera->worldToScreenPoint(mole->transform().position());
      session.tapAt({at.x, at.y});
      return true;
    }
  return false;
}

// A player who jumps each platform as it comes close: landings, the score, the camera's climb.
bool jumpEachPlatform(Session& session) {
  const game::TowerJumpMain* main = game::TowerJumpMain::Instance;
  if (!main || main->platforms.empty() || !game::TowerJumpMain::canJump) return false;
  const float gap = std::fabs(main->platforms.back()->position().x - main->player->position().x) - 2.25f;
  if (std::fabs(main->player->velocity().y) > 0.01f || gap <= 0 || gap >= 0.6f) return false;
  session.tapAt({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
  return true;
}

// A player who flips the switches whenever the car nearest to its switch would meet the other
// colour: cars caught, the score, level-ups bringing more roads and faster cars.
bool flipForTheNearestCar(Session& session) {
  const game::ColorSwitch* colors = game::ColorSwitch::Instance;
  if (!colors || !game::ColorSwitch::gameOn) return false;
  const engine::GameObject* nearest = nullptr;
  const game::SwitchScript* itsSwitch = nullptr;
  float gap = 1e9f;
  for (size_t i = 0; i < colors->lines.size() && i < size_t(colors->activeLines); ++i)
    for (const engine::GameObject* car : colors->lines[i].movingObjects) {
      const float above = car->transform().position().y - colors->lines[i].colorSwitch->transform().position().y;
      if (car->activeInHierarchy() && above >= 0 && above < gap) {
        gap = above;
        nearest = car;
        itsSwitch = colors->switches[i];
      }
    }
  if (!nearest) return false;
  const bool carOn = game::ColorSwitch::shows(*nearest->getComponent<engine::SpriteRenderer>(), colors->carOnSprite);
  if (carOn == itsSwitch->isOn) return false;
  session.tapAt({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
  return true;
}

int32_t playScore(int scene) {
  if (scene == game::GameMiniMAnager::kColorSwitchScene) return game::ColorSwitch::numberOfContacts;
  return scene == game::GameMiniMAnager::kWhackAMoleScene ? game::WhackAMoleMain::totalPoints
                                                          : game::TowerJumpMain::score;
}

// Frames of a play with its events — figures rising and hit, landings, the score changing,
// contacts delivered — once its first twenty seconds have shown every picture of the game (the
// first showing rasterises it) and filled every cache. A play that ends inside the measured
// frames makes the case fail, so every frame counted is one of a play.
constexpr int kWarmUpFrames = 20 * 60;
void BM_MiniGameBotPlayFrame(benchmark::State& state, int scene, bool (*player)(Session&)) {
  Session session(1080, 1920, nullptr, true);
  if (!startPlay(state, session, scene)) return;
  for (int i = 0; i < kWarmUpFrames; ++i) session.frame(player);
  const int32_t scoreBefore = playScore(scene);
  measurePlayFrames(state, [&] { session.frame(player); });
  state.counters["scored"] = double(playScore(scene) - scoreBefore);
  const engine::GameObject* over = session.world().findAny("GameOverMenu");
  if (!over || over->activeSelf()) state.SkipWithError("the play ended before all its frames were counted");
}
// Eight seconds of moles, about one rise of two or three every five seconds.
BENCHMARK_CAPTURE(BM_MiniGameBotPlayFrame, whackamole, game::GameMiniMAnager::kWhackAMoleScene, whackEveryMole)
    ->Iterations(900)->Unit(benchmark::kMillisecond);
// Ten seconds of platforms: a landing every second or two.
BENCHMARK_CAPTURE(BM_MiniGameBotPlayFrame, towerjump, game::GameMiniMAnager::kTowerJumpScene, jumpEachPlatform)
    ->Iterations(600)->Unit(benchmark::kMillisecond);
// Eight seconds of cars on the roads of the levels the first twenty seconds reached.
BENCHMARK_CAPTURE(BM_MiniGameBotPlayFrame, colorswitch, game::GameMiniMAnager::kColorSwitchScene, flipForTheNearestCar)
    ->Iterations(480)->Unit(benchmark::kMillisecond);

// Frames of a play from its second second on (or later), with nobody playing.
void BM_MiniGamePlayFrame(benchmark::State& state, int scene, int warmUpFrames = 60) {
  Session session(1080, 1920);
  if (!startPlay(state, session, scene)) return;
  session.frames(warmUpFrames);
  measurePlayFrames(state, [&] { session.frames(1); });
}
// The ship climbing toward its first row (it meets the row after about 7 s).
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, numbershooter, game::GameMiniMAnager::kNumberShooterScene)
    ->Iterations(240)->Unit(benchmark::kMillisecond);
// A box swinging on the rope.
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, dropthebox, game::GameMiniMAnager::kDropTheBoxScene)
    ->Iterations(480)->Unit(benchmark::kMillisecond);
// The same swing from its tenth second: by then the angles it comes back to have ready copies.
BENCHMARK_CAPTURE(BM_MiniGamePlayFrame, dropthebox_settled, game::GameMiniMAnager::kDropTheBoxScene, 600)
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
  // Steady frames, as in the other rooms: the pet's poses have their ready copies by then.
  session.frames(2 * kIdleCycle);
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

// Care at the large window; each steady case starts in its room with the views rasterised.
bool careRoom(Session& session, benchmark::State& state, const char* operation) {
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return false;
  }
  session.world().findAny("Managers")->sendMessage(operation);
  session.frames(2 * kIdleCycle);
  return true;
}

void BM_ShopFrame(benchmark::State& state) {
  Session session(1080, 1920);
  if (!careRoom(session, state, "goToSupermarket")) return;
  const long before = bench::heapAllocations();
  for (auto _ : state) session.frames(1);
  countAllocations(state, before);
}
BENCHMARK(BM_ShopFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

// Frames of care before the measured ones, as for the rooms: the first sight of a pose or of as
// many drops as the shower gets makes pixels and grows the renderer's lists once.
constexpr int kSteadyCare = 2 * kIdleCycle;

// The finger holds an apple and circles before the hungry pet's face, short of its mouth: the
// food follows it, the head and pupils follow the food.
void BM_FeedingDragFrame(benchmark::State& state) {
  Session session(1080, 1920, [](engine::Prefs& prefs) { prefs.setString("_items", "food-fruits-1-Apple*3*"); });
  if (!careRoom(session, state, "goToKitchen")) return;
  const engine::Vec2 food = session.onScreen(session.world().findAny("PrvaSlika")->transform().position());
  const engine::Vec2 mouth = session.onScreen(session.world().findAny("eatCollider")->transform().position());
  const engine::Vec2 before_mouth = food + (mouth - food) * 0.6f;
  session.mouse(SDL_MOUSEBUTTONDOWN, food);
  session.frames(1);
  long frame = 0;
  for (int i = 0; i < 30; ++i, ++frame) {
    session.mouse(SDL_MOUSEMOTION, food + (before_mouth - food) * (float(i) / 30));
    session.frames(1);
  }
  const auto circle = [&] {
    const float turn = float(++frame) * 0.1f;
    session.mouse(SDL_MOUSEMOTION, before_mouth + engine::Vec2{std::cos(turn), std::sin(turn)} * 60.f);
    session.frames(1);
  };
  // Steady frames: once the pet's poses while it waits for the food have all been seen (their
  // first sight makes their pixels) and their copies made.
  for (int i = 0; i < kSteadyCare; ++i) circle();
  const long before = bench::heapAllocations();
  for (auto _ : state) circle();
  countAllocations(state, before);
}
BENCHMARK(BM_FeedingDragFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

// Every bubble of the coat foamy, the shower head held and swept over the pet: drops fall and
// rinse, the spray runs. Each rinse earns experience: at level 10 none of it reaches a level-up,
// whose panel (drawn once, cold) and lock would stop the shower inside the measured frames.
void BM_FoamyShowerFrame(benchmark::State& state) {
  Session session(1080, 1920, [](engine::Prefs& prefs) { prefs.setInt("level", 10); });
  if (!careRoom(session, state, "goToWC")) return;
  const auto foamAll = [&] {
    for (engine::GameObject* bubble : game::bubbles::all(session.world())) game::bubbles::showFoam(*bubble, true);
  };
  foamAll();
  const engine::Vec3 pet = session.world().findAny("Character")->transform().position();
  session.mouse(SDL_MOUSEBUTTONDOWN, session.onScreen(session.world().findAny("Shower")->transform().position()));
  session.frames(1);
  long frame = 0;
  const auto sweep = [&] {
    const float x = std::sin(float(++frame) * 0.05f) * 1.4f;
    session.mouse(SDL_MOUSEMOTION, session.onScreen(pet + engine::Vec3{x, 6, 0}));
    session.frames(1);
  };
  for (int i = 0; i < kSteadyCare; ++i) sweep();
  foamAll();  // the warm-up rinsed some of it
  const int foamy = game::bubbles::foamy(session.world());
  const long before = bench::heapAllocations();
  for (auto _ : state) sweep();
  countAllocations(state, before);  // first: a new counter's entry is an allocation of its own
  state.counters["foamy_at_start"] = foamy;
}
BENCHMARK(BM_FoamyShowerFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

// From the house to the teeth scene's first drawn frame, its pictures rasterised cold.
void BM_TeethSceneFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Session session(1080, 1920);
    if (!session.ok() || !session.enterHouse()) {
      state.SkipWithError("the house did not start in a window");
      break;
    }
    engine::SvgRasterizer::shared().clear();
    const auto start = std::chrono::steady_clock::now();
    session.world().loadScene(game::scenes::kTeethSceneIndex);
    session.frames(1);
    state.SetIterationTime(secondsSince(start));
    if (!session.world().find("Cetkica")) state.SkipWithError("the teeth scene did not come");
  }
}
BENCHMARK(BM_TeethSceneFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
