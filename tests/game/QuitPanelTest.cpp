// The game's own quit panel: it pauses the house with everything saved, and cancelling it
// gives the room back as it was.

#include "RoomTestHouse.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/data/InventoryManager.h"
#include "game/rooms/Gift.h"
#include "game/rooms/Settingspan.h"
#include "support/SavedGame.h"

namespace rooms_test {
namespace {

using game::Rooms;

TEST(QuitPanel, OpensOverAPausedSilentHouseWithEverythingAlreadyOnDisk) {
  support::SavedGame saved;
  support::HeadlessGame& game = saved.game();
  game.load("MainScene");
  game.run(0.2f);
  game::RoomManager& room = *game::Managers::Room();
  game::Managers::Inventory()->AddItem("food-fruits-1-Apple");
  game.prefs().setInt("coins", 77);  // a write still waiting for a flush

  // The argument chooses the action: 1 opens the panel, 0 cancels it.
  room.EDQuit(1);
  EXPECT_TRUE(room.OpenPause);
  EXPECT_TRUE(room.QuitPanel->activeInHierarchy());
  EXPECT_EQ(room.Character->transform().position(), room.PausePosition);
  for (const engine::GameObject* hidden : {room.HudIkoniceDole, room.Play, room.Guitar, room.MicObject, room.Volume,
                                           room.WarderobeIcon, room.ArrangeIcon, room.Open})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  EXPECT_FALSE(room.konzola->enabled());
  // Starts at 0, the level of an audible voice, so if getFloat leaves it untouched the check for
  // -80 fails.
  float voice = 0;
  game.player().KarakterZvuk->getFloat("TukVolume", voice);
  EXPECT_EQ(voice, -80.f);
  // Reads the stored file and not game.prefs(), where a write that has not been flushed would
  // already be visible.
  auto onDisk = saved.onDisk();
  EXPECT_EQ(onDisk->getInt("coins"), 77);
  EXPECT_EQ(onDisk->getString("_items"), "food-fruits-1-Apple*1*");
}

// The counterpart of the opening test: the same eight objects, the console, the voice and the
// pet's position all have to return.
TEST_F(RoomHouse, CancellingInTheLivingRoomPutsThePetAndItsThingsBack) {
  startHouse();
  room().EDQuit(1);
  room().NoQuit();
  EXPECT_FALSE(room().OpenPause);
  EXPECT_FALSE(shown(room().QuitPanel));
  EXPECT_EQ(petPosition(), room().CharacterLivingRoomPostion);
  for (const engine::GameObject* back : {room().HudIkoniceDole, room().Play, room().Guitar, room().MicObject,
                                         room().Volume, room().WarderobeIcon, room().ArrangeIcon, room().Open})
    EXPECT_TRUE(shown(back)) << back->name();
  EXPECT_TRUE(room().konzola->enabled());
  EXPECT_EQ(voiceDb(), 0.f);
}

TEST_F(RoomHouse, CancellingWhileOnTheToiletPutsThePetBackOnTheToilet) {
  startHouse({.wc = 30});
  // Set again after the load so that goToWC decides on exactly 30, low enough to seat the pet on
  // the toilet.
  wc().value = 30;
  room().goToWC();
  room().EDQuit(1);
  EXPECT_EQ(petPosition(), room().PausePosition);
  room().NoQuit();
  // The WC has two places for the pet; coming back must pick the toilet one, with its own scale,
  // and not CharacterWCPostion. The wardrobe icon, which the living room gets back, stays hidden
  // here.
  EXPECT_EQ(petPosition(), room().CharacterWCPostionToilet);
  EXPECT_EQ(petScale(), room().CharacterWCScaleToilet);
  EXPECT_FALSE(shown(room().WarderobeIcon));
}

TEST_F(RoomHouse, CancellingInTheBedroomWithThePetAsleepRestartsSleepAndKeepsTheArrangeIconHidden) {
  startHouse({.room = int(Rooms::BedRoom)});
  // Set directly, without the light switch, so the sleep animation seen at the end comes from
  // NoQuit. The sleeping pet is also why the arrange icon stays hidden.
  game.player().isAwake = false;  // the light went off
  room().EDQuit(1);
  game.step(1);
  room().NoQuit();
  EXPECT_EQ(petPosition(), room().CharacterBedRoomPostion);
  EXPECT_FALSE(shown(room().ArrangeIcon));
  EXPECT_EQ(petState(), "Sleep");
}

// Back within 0.1 s of entering the house, before the stored kitchen has opened.
TEST_F(RoomHouse, BackBeforeTheStoredRoomOpensLeavesThePanelInChargeAndStayOpensThatRoom) {
  game.prefs().setInt("firstLaunch", 1);
  game.prefs().setInt("lastLoadedRoom", int(Rooms::Kitchen));
  game.enterHouseFromStartScene();
  room().EDQuit(1);
  // Runs well past the 0.1 s at which the stored room is due to open. That opening must not bring
  // back the voice or the icons under the panel; NoQuit opens the kitchen instead.
  game.run(0.3f, 0.02f);
  EXPECT_TRUE(shown(room().QuitPanel));
  EXPECT_EQ(voiceDb(), -80.f);
  EXPECT_FALSE(shown(room().HudIkoniceDole));
  EXPECT_FALSE(shown(room().ArrangeIcon));

  room().NoQuit();
  EXPECT_EQ(shownRoom(), "Kitchen");
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(Rooms::Kitchen));
}

TEST_F(RoomHouse, FocusLostAndRegainedUnderThePanelLeavesThePanelInCharge) {
  startHouse({.room = int(Rooms::Kitchen)});
  room().EDQuit(1);
  game.loseFocus();
  // Coming back to the window must not undo the pause: the voice stays at -80 and the icons stay
  // hidden until NoQuit.
  game.regainFocus();
  game.step(2);
  EXPECT_TRUE(shown(room().QuitPanel));
  EXPECT_EQ(voiceDb(), -80.f);
  EXPECT_FALSE(shown(room().HudIkoniceDole));
  room().NoQuit();
  EXPECT_EQ(shownRoom(), "Kitchen");
  EXPECT_EQ(voiceDb(), 0.f);
}

// One panel at a time: Escape closes the one on top and asks for no exit advert meanwhile.
TEST_F(RoomHouse, EscapeClosesTheTopmostPanelInsteadOfStackingTheQuitPanel) {
  // Three panels are opened in turn, settings, quit and gift, and one Back closes each. The frame
  // after each press releases the key, so the next press counts as a new one.
  startHouse();
  room().settingsPanel->OpenSet();
  pressBack();
  game.step(1);  // the key comes up
  EXPECT_FALSE(shown(room().settingsPanel->SetPopUp));
  EXPECT_EQ(voiceDb(), 0.f);

  room().EDQuit(1);
  pressBack();
  game.step(1);  // the key comes up
  EXPECT_FALSE(shown(room().QuitPanel));
  EXPECT_FALSE(room().OpenPause);

  room().Gift->setActive(true);
  // The gift gets a frame after being activated before it is pressed.
  game.step(1);
  room().Gift->getComponent<game::Gift>()->Press();
  pressBack();
  game.step(1);  // the key comes up
  EXPECT_FALSE(shown(room().Giftpanel));
  EXPECT_FALSE(room().OpenPause);
  // Counted over all three presses so far; the fourth, with nothing open, is the first to ask.
  EXPECT_EQ(asked("DisplayExitAd"), 0u);

  pressBack();
  game.step(1);  // the key comes up
  EXPECT_EQ(asked("DisplayExitAd"), 1u) << "with nothing open, Back asks for the exit advert again";
}

TEST_F(RoomHouse, TheZeroAnswerCancelsLikeStay) {
  startHouse();
  room().EDQuit(1);
  room().EDQuit(0);
  EXPECT_FALSE(room().OpenPause);
  EXPECT_FALSE(shown(room().QuitPanel));
}

TEST_F(RoomHouse, QuittingSavesTheInventoryAndEndsTheApp) {
  startHouse();
  game::Managers::Inventory()->AddItem("food-drinks-1-Coffee");
  room().EDQuit(1);
  // Goes through the real button, so its connection to the quit is tested too.
  game.click("QuitYes");
  game.step(1);  // the quit arrives with the next frame's platform events
  EXPECT_TRUE(game.world().hasQuit());
  // Items are stored as name and count, each followed by an asterisk.
  EXPECT_EQ(game.prefs().getString("_items"), "food-drinks-1-Coffee*1*");
}

}  // namespace
}  // namespace rooms_test
