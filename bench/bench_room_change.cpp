// A player looking round the house at 1080 x 1920 on SDL's software renderer, with the
// pictures an earlier run kept on disk: each room button in turn, some seconds in each room.
// Timed: the frame of each room change (the room's first frame: its pictures read back and
// uploaded, the last room's let go), and the mean frame over the seconds that follow (the
// pet's poses in the new room getting their ready copies).
//
//   SDL_VIDEODRIVER=dummy ./bench_room_change --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/GameSession.h"
#include "bench/support/KeptPictures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTour[] = {"goToKitchen", "goToWC", "goToBedRoom", "goToGym", "goToLivingRoom"};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Argument: frames spent in each room (4 s: a quick look; 8 s: longer than any picture is kept unused).
void BM_RoomChange(benchmark::State& state) {
  const bench::KeptPictures pictures(true);
  bench::Session session(1080, 1920);
  if (!session.ok() || !session.enterHouse()) {
    state.SkipWithError("the house did not start in a window");
    return;
  }
  const int stay = int(state.range(0));
  engine::GameObject* managers = session.world().findAny("Managers");
  // Once round untimed: every room's pictures are drawn and kept on disk.
  for (const char* room : kTour) {
    managers->sendMessage(room);
    session.frames(stay);
  }
  double changes = 0, after = 0;
  long rooms = 0;
  for (auto _ : state) {
    double round = 0;
    for (const char* room : kTour) {
      Clock::time_point start = Clock::now();
      managers->sendMessage(room);
      session.frames(1);
      round += secondsSince(start);
      start = Clock::now();
      session.frames(stay - 1);
      after += secondsSince(start);
      ++rooms;
    }
    state.SetIterationTime(round);
    changes += round;
  }
  state.counters["change_frame_ms"] = 1e3 * changes / double(rooms);
  state.counters["frame_after_ms"] = 1e3 * after / double(rooms * (stay - 1));
}
BENCHMARK(BM_RoomChange)->Arg(240)->Arg(480)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
