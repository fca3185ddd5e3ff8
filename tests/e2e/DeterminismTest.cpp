// The house is deterministic headless: ten simulated minutes with a fixed seed, a fixed clock and
// a journey of inputs give the same state every run, and the state recorded here. A change
// that moves the recorded hash on purpose (a new behaviour of the house) records the new
// value, which the failure message prints; an unintended move is a determinism fault or a
// change of behaviour nobody meant.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "app/HeadlessDriver.h"
#include "app/ScriptedInputs.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "support/HeadlessGame.h"

namespace {

// FNV-1a over the bytes of what the house is.
class StateHash {
public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 1099511628211ull;
  }
  void add(float value) { add(std::to_string(std::bit_cast<uint32_t>(value))); }
  void add(int value) { add(std::to_string(value)); }
  uint64_t value() const { return hash_; }

private:
  uint64_t hash_ = 14695981039346656037ull;
};

constexpr const char* kStoredKeys[] = {"coins", "level", "xp", "xpToLevelUp", "eatValue", "playValue", "sleepValue",
                                      "wcValue", "isAwake", "lastLoadedRoom", "firstLaunch", "timeOnSave",
                                      "timeOnSaveEpoch", "valuePlay", "StrokaLevel1", "_items"};

uint64_t hashOf(support::HeadlessGame& game) {
  StateHash hash;
  for (const char* key : kStoredKeys) {
    hash.add(key);
    hash.add(game.prefs().getInt(key, -7));
    hash.add(game.prefs().getFloat(key, -7));
    hash.add(game.prefs().getString(key, "-"));
  }
  // The pet, the rooms and the animator: the objects the house's rules move. Props and panels
  // other work adds stay out, so the value moves only with the rules.
  for (const char* name : {"Character", "livingRoom", "Kitchen", "WC", "BedRoom", "Gym", "Supermarket",
                           "PresvlacenjeRoom", "QuitPanel", "LevelUpCanvas"}) {
    const engine::GameObject* object = game.world().findAny(name);
    hash.add(name);
    if (!object) continue;
    hash.add(object->activeInHierarchy() ? 1 : 0);
    const engine::Vec3 p = object->transform().position(), s = object->transform().localScale();
    for (float v : {p.x, p.y, p.z, s.x, s.y, s.z}) hash.add(v);
  }
  hash.add(game.animator().currentStateName());
  return hash.value();
}

constexpr const char* kJourney =
    "click ButtonClick\nwait 15\nclick EatButton\nwait 30\nclick WcButton\nwait 30\nclick SleepButton\n"
    "click Prekidac\nwait 120\nclick PlayButton\nwait 30\nclick GoToGymIcon\nwait 60\nclick PlayButton\n"
    "focus lost\nfocus gained\nsend Managers addXp 30\nwait 60\n";

uint64_t tenMinutesInTheHouse() {
  support::HeadlessGame game;
  engine::Random::seedShared(20261224);
  game.clock().set(support::at(2026, 12, 24, 17, 0));
  game.load("Start");
  app::HeadlessDriver driver(game.world());
  std::string error;
  const auto journey = app::ScriptedInputs::parse(kJourney, "journey", error);
  EXPECT_TRUE(journey && journey->play(driver, game.world(), error) == app::ScriptedInputs::Outcome::Ended) << error;
  game.run(600.f, 0.1f);
  return hashOf(game);
}

}  // namespace

TEST(Determinism, TenMinutesInTheHouseHashTheSameEveryRunAndAsRecorded) {
  const uint64_t first = tenMinutesInTheHouse();
  const uint64_t second = tenMinutesInTheHouse();
  EXPECT_EQ(first, second) << "two runs with the same seed, clock and inputs differ";
  constexpr uint64_t kRecorded = 15496003958111893269ull;
  EXPECT_EQ(first, kRecorded) << "the house's state after the journey is now " << first
                              << "ull; if the change is meant, record it in kRecorded";
}
