/*
 * Drives the bedroom lamp in a headless game and checks that the light, the pet's waking state,
 * its sleep meter and the stored preference change together. The fixture starts the house, enters
 * the bedroom and then acts by a click on the switch, a direct Press, a "Toggle" message or a
 * change of room. A press stores the sleep state, while the message and leaving the room wake the
 * pet and leave the stored value alone. Parameterised tests cover both starting states, the
 * conditions that block a press, and the speed-up offer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "game/customization/ArrangementManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/SleepManager.h"
#include "LightTestHouse.h"

using game::LightToggle;
using game::Managers;

namespace {

class Lamp : public lights_test::House {
protected:
  void enterBedroom(bool awake = true) {
    startHouse(awake);
    room().goToBedRoom();
    game.step(1);
  }
  LightToggle& lamp() { return *object(LightToggle::kObjectName).getComponent<LightToggle>(); }
  bool lit() { return lamp().lightToToggle->enabled(); }
  // Asks about both routines, so it fails when rising and falling run at once as well as when
  // neither does. sleepFalling is its mirror image.
  bool sleepRising() const {
    game::SleepManager& sleep = game.sleep();
    return sleep.isRoutineRunning(sleep.IncValueCorutine) && !sleep.isRoutineRunning(sleep.DecValueCorutine);
  }
  bool sleepFalling() const {
    game::SleepManager& sleep = game.sleep();
    return sleep.isRoutineRunning(sleep.DecValueCorutine) && !sleep.isRoutineRunning(sleep.IncValueCorutine);
  }
  // The default of -1 tells a preference that was not stored apart from a stored 0 for asleep.
  int storedAwake() { return game.prefs().getInt("isAwake", -1); }
  void pressSwitch() { game.click("Prekidac"); }
};

}  // namespace

TEST_F(Lamp, TheSwitchPutsThePetToSleepInTheDarkAndWakesItAgain) {
  enterBedroom();
  ASSERT_TRUE(lit());
  ASSERT_TRUE(shown("Prekidac"));

  pressSwitch();
  EXPECT_FALSE(lit());
  EXPECT_FALSE(game.player().isAwake);
  EXPECT_EQ(storedAwake(), 0);
  EXPECT_TRUE(sleepRising());
  EXPECT_TRUE(engine::Log::contains("enabled"));
  EXPECT_TRUE(shown("blackscreen"));
  EXPECT_FALSE(shown("LampGlow"));
  EXPECT_TRUE(lamp().stars->emitting());
  EXPECT_EQ(lamp().lamp->currentStateName(), "off");
  // petState() advances one frame before reading, so it comes after the checks that must hold
  // straight after the press.
  EXPECT_EQ(petState(), "Sleep Start");

  pressSwitch();
  EXPECT_TRUE(lit());
  EXPECT_TRUE(game.player().isAwake);
  EXPECT_EQ(storedAwake(), 1);
  EXPECT_TRUE(sleepFalling());
  EXPECT_TRUE(engine::Log::contains("dis"));
  EXPECT_FALSE(shown("blackscreen"));
  EXPECT_TRUE(shown("LampGlow"));
  EXPECT_FALSE(lamp().stars->emitting());
  EXPECT_EQ(lamp().lamp->currentStateName(), "on");
  EXPECT_EQ(petState(), "Sleep Wake");
}

class LampAtStart : public Lamp, public ::testing::WithParamInterface<bool> {};

TEST_P(LampAtStart, IsLitExactlyWhenThePetWasSavedAwake) {
  // The saved state goes in before the scene loads, so this checks what the lamp reads at start,
  // with no press involved.
  enterBedroom(GetParam());
  EXPECT_EQ(lit(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(StoredSleep, LampAtStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Awake" : "Asleep"; });

struct LampGuard {
  const char* name;
  // Puts the house into the state that should block the switch. It runs after the bedroom is
  // entered, so the setup itself is not blocked.
  std::function<void(game::RoomManager&)> hold;
};

// GoogleTest finds this by argument lookup and prints the guard's name instead of its raw bytes.
void PrintTo(const LampGuard& guard, std::ostream* out) { *out << guard.name; }

class LampGuards : public Lamp, public ::testing::WithParamInterface<LampGuard> {};

TEST_P(LampGuards, APressChangesNothing) {
  enterBedroom();
  GetParam().hold(room());
  // Drops messages from the setup, so the later check for a missing "enabled" concerns this press
  // alone.
  engine::Log::clear();

  // Calls the component directly, so the refusal has to come from Press and not from the click
  // failing to reach the switch.
  lamp().Press();
  game.step(1);
  EXPECT_TRUE(lit());
  EXPECT_TRUE(game.player().isAwake);
  EXPECT_EQ(storedAwake(), 1);
  EXPECT_FALSE(engine::Log::contains("enabled"));
  EXPECT_FALSE(shown("blackscreen"));
}

INSTANTIATE_TEST_SUITE_P(
    WhileSomethingElseHoldsTheHouse, LampGuards,
    ::testing::Values(
        LampGuard{"QuitPanelOpen", [](game::RoomManager& room) { room.OpenPause = true; }},
        LampGuard{"TalkBack", [](game::RoomManager& room) { room.speaktalk = true; }},
        LampGuard{"ArrangementMode", [](game::RoomManager&) { Managers::Arrangement()->isActiveArrangment = true; }},
        LampGuard{"LevelUpSplash", [](game::RoomManager&) { Managers::Level()->levelUpCanvas->setActive(true); }},
        LampGuard{"SpeedUpQuestion", [](game::RoomManager&) { Managers::Arrangement()->Speeduppanel->setActive(true); }},
        LampGuard{"ThankYouPanel",
                  [](game::RoomManager&) { Managers::Arrangement()->ThanksForWatching->setActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

class SpeedUpOffer : public Lamp, public ::testing::WithParamInterface<bool> {};

TEST_P(SpeedUpOffer, ShowsWithTheLightOffExactlyWhenAVideoIsReadyAndGoesWithTheLightOn) {
  enterBedroom();
  // Set before the light goes out, as the offer is expected to reflect video readiness at that
  // press.
  game::Ads::IHaveWW = GetParam();
  pressSwitch();
  EXPECT_EQ(shown("Speedup"), GetParam());
  pressSwitch();
  EXPECT_FALSE(shown("Speedup"));
}

INSTANTIATE_TEST_SUITE_P(VideoReady, SpeedUpOffer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ready" : "NotReady"; });

// The room manager's "Toggle" on leaving the bedroom: the pet wakes, the sleeping effect goes,
// and the stored sleep state is left to the next press or save.
TEST_F(Lamp, TheToggleMessageWakesTheSleepingPetWithoutStoringItsState) {
  enterBedroom();
  pressSwitch();
  // Confirms that 0 was stored, since the last check is meaningful only if the value could have
  // changed to 1.
  ASSERT_EQ(storedAwake(), 0);
  engine::GameObject& effect = game.world().createObject("SleepingZ");
  effect.setTag("ZZZ");
  engine::Log::clear();

  object(LightToggle::kObjectName).sendMessage("Toggle");
  game.step(1);
  EXPECT_TRUE(lit());
  EXPECT_TRUE(game.player().isAwake);
  EXPECT_TRUE(sleepFalling());
  EXPECT_EQ(petState(), "Sleep Wake");
  EXPECT_EQ(game.world().findWithTag("ZZZ"), nullptr);
  EXPECT_EQ(storedAwake(), 0) << "IncDecSleepValue stores the state; this path must not call it";
}

TEST_F(Lamp, LeavingTheBedroomAsleepWakesThePetWithoutIncDecSleepValue) {
  enterBedroom();
  pressSwitch();
  room().goToKitchen();
  game.step(1);
  EXPECT_TRUE(lit());
  EXPECT_TRUE(game.player().isAwake);
  EXPECT_TRUE(sleepFalling());
  EXPECT_EQ(storedAwake(), 0);
}

// Eighty or more keeps a pet out of bed, not in it: the switch stays to wake it.
TEST_F(Lamp, APetAsleepPastEightyCanStillBeWokenByTheSwitch) {
  enterBedroom();
  pressSwitch();
  ASSERT_FALSE(game.player().isAwake);
  // Written straight into the meter while the pet sleeps, to get past 80 without waiting for it to
  // rise.
  game.sleep().value = 90;
  game.step(2);
  ASSERT_TRUE(shown("Prekidac"));
  pressSwitch();
  EXPECT_TRUE(game.player().isAwake);
  EXPECT_TRUE(lit());
  // The switch is expected to disappear a frame after waking, so the check waits for one step.
  game.step(1);
  EXPECT_FALSE(shown("Prekidac")) << "awake at 90, it cannot be put back to bed";
}

TEST_F(Lamp, TheAmbientLightFollowsSleepAndIsTheSameForBothWithTheInitialValues) {
  enterBedroom();
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 1.15f);
  pressSwitch();
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 1.15f);

  // This is a static shared by all lamps; the fixture calls LightToggle::resetStatics before and
  // after each test.
  LightToggle::ambientIntensityOFF = 0.4f;  // only to see that the asleep value is the one read
  game.step(1);
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 0.4f);
  pressSwitch();
  EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 1.15f);
}
