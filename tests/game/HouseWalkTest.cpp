// A player's walk through the house, headless, with the store on disk checked at each step:
// in from the start scene, every room in turn and back, the pet to bed and up again, the quit
// panel opened and cancelled.

#include <gtest/gtest.h>

#include <string_view>

#include "RoomTestHouse.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/LightToggle.h"
#include "support/SavedGame.h"

namespace rooms_test {
namespace {

using game::Rooms;

class HouseWalk : public ::testing::Test {
protected:
  HouseWalk() { resetStatics(); }
  ~HouseWalk() override { resetStatics(); }
  static void resetStatics() {
    game::Ads::resetStatics();
    game::MiniGames::resetStatics();
  }

  // What a fresh run of the app would read.
  std::unique_ptr<engine::Prefs> onDisk() const { return saved_.onDisk(); }

  void enterHouse() {
    game::Ads::setBridge(&walker_.plugin());
    walker_.enterHouseFromStartScene();
    walker_.run(0.2f);
    // The plugin's answers land on the advert bridge's object made by the start scene.
    engine::GameObject* ads = walker_.world().findAny(game::Ads::kObjectName);
    ASSERT_NE(ads, nullptr);
    if (!ads->getComponent<game::Ads>()) ads->addComponent<game::Ads>();
    walker_.plugin().answer("DisplayExitAd", {game::Ads::kObjectName, "NoExitPanelAd", ""});
    walker_.step(1);
  }

  std::string seen() const {
    const game::RoomManager& r = *game::Managers::Room();
    std::string names;
    for (const engine::GameObject* group : {r.livingRoom, r.Kitchen, r.WC, r.BedRoom, r.Gym, r.Supermarket,
                                            r.PresvlacenjeRoom})
      if (group->activeInHierarchy()) names += (names.empty() ? "" : "+") + group->name();
    return names;
  }

  support::SavedGame saved_;
  support::HeadlessGame& walker_ = saved_.game();
};

struct Visit {
  const char* press;  // a HUD button, or the shop's way out
  const char* sees;
  int stored;
};

TEST_F(HouseWalk, EveryRoomInTurnThenBedAndUpAndTheQuitPanelOpenedAndCancelled) {
  enterHouse();
  game::RoomManager& room = *game::Managers::Room();
  EXPECT_EQ(seen(), "livingRoom");
  EXPECT_EQ(onDisk()->getInt("lastLoadedRoom", -1), 0);
  EXPECT_FALSE(onDisk()->hasKey("firstLaunch"));

  const Visit walk[] = {
      {"EatButton", "Kitchen", 1},           {"PlayButton", "livingRoom", 0}, {"WcButton", "WC", 2},
      {"PlayButton", "livingRoom", 0},       {"SleepButton", "BedRoom", 3},   {"PlayButton", "livingRoom", 0},
      {"GoToGymIcon", "Gym", 4},             {"PlayButton", "livingRoom", 0}, {"WarderobeIcon", "PresvlacenjeRoom", 0},
      // The wardrobe has its own way back, to the living room; the room buttons are hidden there.
      {"ExitWardrobe", "livingRoom", 0}, {"EatButton", "Kitchen", 1},
  };
  for (const Visit& step : walk) {
    walker_.click(step.press);
    // The wardrobe's own controls show once its doors have opened.
    if (std::string_view(step.press) == "WarderobeIcon") walker_.run(0.3f, 0.05f);
    EXPECT_EQ(seen(), step.sees) << step.press;
    EXPECT_EQ(onDisk()->getInt("lastLoadedRoom", -1), step.stored) << step.press;
  }
  room.goToSupermarket();  // as the kitchen's fridge does
  EXPECT_EQ(seen(), "Kitchen+Supermarket") << "the shop opens over the kitchen";
  EXPECT_EQ(onDisk()->getInt("lastLoadedRoom", -1), 6);
  walker_.click("BackToKitchen");
  EXPECT_EQ(seen(), "Kitchen");
  EXPECT_EQ(onDisk()->getInt("lastLoadedRoom", -1), 1);

  walker_.click("SleepButton");
  engine::GameObject* lamp = walker_.world().find(game::LightToggle::kObjectName);
  if (lamp) {
    walker_.click("Prekidac");
  } else {  // before the lamp is in the house: what it does when switched off
    walker_.player().isAwake = false;
    walker_.sleep().IncDecSleepValue();
  }
  EXPECT_FALSE(walker_.player().isAwake);
  EXPECT_EQ(walker_.prefs().getInt("isAwake", -1), 0);

  walker_.click("PlayButton");
  EXPECT_EQ(seen(), "livingRoom");
  if (lamp) {
    EXPECT_TRUE(walker_.player().isAwake) << "leaving the bedroom wakes the pet";
    EXPECT_EQ(room.Character->transform().position(), room.CharacterLivingRoomPostion);
  } else {
    EXPECT_EQ(room.Character->transform().position(), room.PausePosition) << "asleep outside the bedroom";
  }

  // The player names the pet; the name waits for the next flush.
  walker_.click("SettingsButton");
  auto* name = room.CharacterNameTextField;
  ASSERT_NE(name, nullptr);
  name->setText("Momo");
  name->endEdit();
  walker_.click("QuitSettings");
  EXPECT_NE(onDisk()->getString("CharacterName"), "Momo");

  walker_.world().system<engine::Input>().pressBack();
  walker_.step(2);  // the key, then the plugin's answer
  EXPECT_EQ(walker_.plugin().count("DisplayExitAd"), 1u);
  EXPECT_TRUE(room.QuitPanel->activeInHierarchy());
  EXPECT_TRUE(room.OpenPause);
  EXPECT_EQ(onDisk()->getString("CharacterName"), "Momo") << "flushed before the panel shows";
  walker_.click("QuitNo");
  EXPECT_FALSE(room.QuitPanel->activeInHierarchy());
  EXPECT_FALSE(room.OpenPause);
  EXPECT_EQ(seen(), "livingRoom");

  walker_.loseFocus();
  EXPECT_EQ(onDisk()->getInt("firstLaunch", -1), 1);
  EXPECT_EQ(onDisk()->getInt("lastLoadedRoom", -1), 0);
}

}  // namespace
}  // namespace rooms_test
