// A low need shows on the pet's face in every room it stands in, not only the living room.

#include "../RoomTestHouse.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"

namespace rooms_test {
namespace {

// One case of the table below: need chooses the meter that is held low, idle is the exact animator
// state name awaited, and room is where the pet starts.
struct MoodCase {
  const char* need;
  const char* idle;
  game::Rooms room;
};
// googletest finds this overload by argument-dependent lookup, so a failing case prints its need
// and room instead of raw bytes.
void PrintTo(const MoodCase& c, std::ostream* os) { *os << c.need << " low in room " << int(c.room); }

class Moods : public RoomHouse, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(Moods, TheLowNeedsIdleShowsWithinTwoPassesOfTheIdle) {
  const MoodCase& c = GetParam();
  startHouse({.room = int(c.room)});
  const std::string need = c.need;
  // The managers are different classes, so each arm is cast to the shared base to give the
  // conditional one type. The reference is to the live meter, not a copy. A need other than "eat",
  // "play" or "sleep" selects the toilet meter.
  game::NeedMeter& meter = need == "eat"     ? static_cast<game::NeedMeter&>(game.eat())
                           : need == "play"  ? static_cast<game::NeedMeter&>(game.play())
                           : need == "sleep" ? static_cast<game::NeedMeter&>(game.sleep())
                                             : static_cast<game::NeedMeter&>(wc());
  meter.value = 5;
  bool seen = false;
  // Up to 200 frames of 0.05 s, which is 10 s of game time; the loop ends at the first frame that
  // shows the idle.
  for (int i = 0; i < 200 && !seen; ++i) {
    meter.value = 5;  // the meters' own routines must not lift it meanwhile
    game.step(1, 0.05f);
    seen = game.animator().currentStateName() == c.idle;
  }
  EXPECT_TRUE(seen) << "still " << game.animator().currentStateName();
}

using R = game::Rooms;
// Not a full cross of needs and rooms: eat is tried in five rooms, play and wc in three each,
// sleep in two.
INSTANTIATE_TEST_SUITE_P(
    EveryRoom, Moods,
    ::testing::Values(MoodCase{"eat", "Hangry Iddle", R::LivingRoom}, MoodCase{"eat", "Hangry Iddle", R::Kitchen},
                      MoodCase{"eat", "Hangry Iddle", R::GymRoom}, MoodCase{"eat", "Hangry Iddle", R::WC},
                      MoodCase{"play", "Iddle Play", R::Kitchen}, MoodCase{"play", "Iddle Play", R::GymRoom},
                      MoodCase{"play", "Iddle Play", R::WC}, MoodCase{"sleep", "Iddle Sleep", R::Kitchen},
                      MoodCase{"sleep", "Iddle Sleep", R::GymRoom}, MoodCase{"wc", "Iddle WC", R::Kitchen},
                      MoodCase{"wc", "Iddle WC", R::GymRoom}, MoodCase{"wc", "Iddle WC", R::LivingRoom}, MoodCase{"eat", "Hangry Iddle", R::BedRoom}));

}  // namespace
}  // namespace rooms_test
