// The room operations: what each shows and where it puts the pet, and how the pause, the
// toilet and the shop change that.

#include "RoomTestHouse.h"
#include "engine/core/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Button.h"
#include "game/data/InventoryManager.h"
#include "game/feeding/FoodShelfManager.h"

namespace rooms_test {
namespace {

using game::RoomManager;
using game::Rooms;

using Operation = void (RoomManager::*)();

// The operation is kept as a member pointer, so a loop can call any room's entry on the manager
// and compare the outcome with the group name it should show.
struct RoomCase {
  const char* name;
  Operation go;
  const char* shows;
};

// The order matters: the entry table further down picks these rows by index, so moving a row here
// would pair a room with another room's highlight, canvas and button. The supermarket and the
// wardrobe are left out because they don't follow the common entry pattern checked there.
const RoomCase kRooms[] = {
    {"living room", &RoomManager::goToLivingRoom, "livingRoom"}, {"kitchen", &RoomManager::goToKitchen, "Kitchen"},
    {"WC", &RoomManager::goToWC, "WC"},                           {"bedroom", &RoomManager::goToBedRoom, "BedRoom"},
    {"gym", &RoomManager::goToGym, "Gym"},
};

// A room entered is a new view for the renderer, which lets the last room's pictures go
// before it makes the new room's; staying in the room is not.
TEST_F(RoomHouse, EnteringAnotherRoomIsANewViewAndStayingIsNot) {
  startHouse();
  room().goToLivingRoom();
  const engine::RenderScene& scene = game.world().system<engine::RenderScene>();
  struct Step {
    Operation go;
    int views;
  };
  // The second kitchen step expects 0 because that room is already shown. The supermarket counts
  // as a view of its own although the kitchen stays visible beneath it, so going there and coming
  // back gives 1 each time.
  for (const Step step : {Step{&RoomManager::goToKitchen, 1}, Step{&RoomManager::goToKitchen, 0},
                          Step{&RoomManager::goToSupermarket, 1}, Step{&RoomManager::goToKitchen, 1},
                          Step{&RoomManager::goToGym, 1}, Step{&RoomManager::goToLivingRoom, 1}}) {
    // The scene's view count keeps running, so each step compares it with the value just before
    // the call instead of with a fixed total.
    const std::uint64_t before = scene.views();
    (room().*step.go)();
    EXPECT_EQ(scene.views() - before, std::uint64_t(step.views)) << shownRoom();
  }
}

// What every room entry ends with: its group alone, its highlight alone, its arrangement
// canvas, its number stored, every room button but its own, and the pet at its pose.
TEST_F(RoomHouse, EachRoomShowsItsGroupAndHighlightTakesItsCanvasAndStoresItsNumberLockingOnlyItsButton) {
  // Everything that differs between rooms is a pointer to a manager member, so one loop body can
  // check all five. A null highlight or button means the room has none, which is the gym's case.
  struct Entry {
    RoomCase room;
    engine::GameObject* RoomManager::*highlight;
    engine::GameObject* RoomManager::*canvas;
    Rooms stored;
    engine::Button* RoomManager::*button;
    engine::Vec3 RoomManager::*pose;
  };
  const Entry entries[] = {
      {kRooms[0], &RoomManager::playHighLight, &RoomManager::livingRoomArrangementCanvas, Rooms::LivingRoom,
       &RoomManager::PlayButton, &RoomManager::CharacterLivingRoomPostion},
      {kRooms[1], &RoomManager::eatHighLight, &RoomManager::KitchenArrangementCanvas, Rooms::Kitchen,
       &RoomManager::EatButton, &RoomManager::CharacterKitchenPostion},
      {kRooms[2], &RoomManager::wcHighLight, &RoomManager::WCArrangementCanvas, Rooms::WC, &RoomManager::WcButton,
       &RoomManager::CharacterWCPostion},
      {kRooms[3], &RoomManager::sleepHighLight, &RoomManager::BedRoomArrangementCanvas, Rooms::BedRoom,
       &RoomManager::SleepButton, &RoomManager::CharacterBedRoomPostion},
      {kRooms[4], nullptr, &RoomManager::GymArrangmentCanvas, Rooms::GymRoom, nullptr, &RoomManager::GymRPosition},
  };
  startHouse();  // awake, and enough in the WC meter to stand by the shower
  for (const Entry& e : entries) {
    const char* name = e.room.name;
    // Each room is entered from a different one, because an entry into the room already shown may
    // stop early and leave the checks below looking at old state. The gym is the usual starting
    // point, so the gym itself starts from the living room.
    if (e.room.go == &RoomManager::goToGym)
      room().goToLivingRoom();
    else
      room().goToGym();
    (room().*e.room.go)();
    EXPECT_EQ(shownRoom(), e.room.shows) << name;
    // All four highlights are looked at, not just the room's own, so one left on by the previous
    // room is caught. For the gym the null test comes first, which keeps the null member pointer
    // from being applied and expects all four to be dark.
    for (engine::GameObject* light : {room().playHighLight, room().eatHighLight, room().wcHighLight,
                                      room().sleepHighLight})
      EXPECT_EQ(shown(light), e.highlight && light == room().*e.highlight) << name << ": " << light->name();
    EXPECT_EQ(room().currentArrangementCanvas, room().*e.canvas) << name;
    EXPECT_EQ(room().lastLoadedRoom, e.stored) << name;
    EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(e.stored)) << name;
    // A room locks just its own button. With no button, as in the gym, the first half of the
    // condition is true and all four must be usable.
    for (engine::Button* button : {room().PlayButton, room().EatButton, room().WcButton, room().SleepButton})
      EXPECT_EQ(button->interactable(), !e.button || button != room().*e.button)
          << name << ": " << button->gameObject().name();
    EXPECT_EQ(petPosition(), room().*e.pose) << name;
  }
}

TEST_F(RoomHouse, TheWcAtExactlyThirtySendsThePetToTheToiletAndTheRiseEndsWithTheFlushAndBackOnItsFeet) {
  startHouse({.wc = 30});
  // The game has already run for 0.2 s since the meter was loaded, so it is set again to stand at
  // exactly 30, the edge value, when the WC is entered.
  wc().value = 30;
  room().goToWC();
  EXPECT_TRUE(wc().numberTwo);
  EXPECT_EQ(wc().incValue, 60.f);
  EXPECT_EQ(wc().value, 31.f) << "the rise takes its first point at once";
  EXPECT_EQ(petPosition(), room().CharacterWCPostionToilet);
  EXPECT_EQ(petScale(), room().CharacterWCScaleToilet);
  EXPECT_TRUE(shown(room().Wcznak));
  EXPECT_FALSE(shown(room().Shower));
  EXPECT_EQ(room().Zavesa->transform().position(), room().ZavesaZatvorena->position());
  // On the toilet even the buttons of the other rooms are locked, unlike an ordinary WC entry,
  // which locks only WcButton.
  for (const engine::Button* button : {room().PlayButton, room().EatButton, room().WcButton, room().SleepButton})
    EXPECT_FALSE(button->interactable());
  EXPECT_EQ(petState(), "WCGO");

  // The rise adds 60 points, the first of them already counted above. A span of 61 times incSpeed
  // plus 0.1 s therefore leaves room for the remaining points and for the steps that end the
  // visit.
  game.run(61 * wc().incSpeed + 0.1f, 0.05f);
  EXPECT_FALSE(wc().numberTwo);
  EXPECT_FALSE(shown(room().Wcznak));
  EXPECT_EQ(petPosition(), room().CharacterWCPostion) << "standing again, by the shower";
  EXPECT_TRUE(shown(room().Shower));
  EXPECT_EQ(room().Zavesa->transform().position(), room().ZavesaOtvorena->position());
  // The full lock has given way to the usual one: the WC's own button stays locked because the pet
  // is still in that room, while the others work again.
  EXPECT_FALSE(room().WcButton->interactable());
  EXPECT_TRUE(room().PlayButton->interactable());
  // The WC's own idle choice comes after the meter's "Get out wc" in the same frame, and wins.
  EXPECT_EQ(game.animator().currentStateName(), "1_Idle");
}

TEST_F(RoomHouse, AboveThirtyThePetStandsByTheShowerAndBelowItGoesToTheToilet) {
  startHouse();
  // Together with the test above this fixes the edge: 31 stands by the shower, while 30 and 29 go
  // to the toilet.
  for (auto [value, toilet] : {std::pair{31.f, false}, std::pair{29.f, true}}) {
    // Cleared before each entry, so that the flag read afterwards is this entry's own decision and
    // not a leftover.
    wc().numberTwo = false;
    wc().value = value;
    room().goToWC();
    EXPECT_EQ(wc().numberTwo, toilet) << value;
    EXPECT_EQ(shown(room().Shower), !toilet) << value;
    EXPECT_EQ(petPosition(), (toilet ? room().CharacterWCPostionToilet : room().CharacterWCPostion)) << value;
  }
}

TEST_F(RoomHouse, TheBedroomEnteredWhileShownChangesOnlyTheStepsBeforeTheShownTest) {
  startHouse({.room = int(Rooms::BedRoom)});
  // The hidden icon and the odd position are markers. An entry that puts one back but not the
  // other shows how far it ran before it found the bedroom already shown.
  room().ArrangeIcon->setActive(false);
  room().Character->transform().setPosition({1, 2, 3});
  game.plugin().clear();

  room().goToBedRoom();
  EXPECT_EQ(petPosition(), room().CharacterBedRoomPostion) << "the pose comes first";
  EXPECT_FALSE(shown(room().ArrangeIcon)) << "the awake branch after the test did not run";
  // startHouse and the clear above leave the recorded calls at zero, so these counts belong to
  // this one entry. Both requests are made before the shown test, and so happen even when the room
  // doesn't change.
  EXPECT_EQ(asked("DisplayBanner"), 1u);
  EXPECT_EQ(asked("DisplayInterstitial"), 1u);
  EXPECT_EQ(shownRoom(), "BedRoom");
}

TEST_F(RoomHouse, APetAsleepInTheBedroomStaysAsleepWhenTheAppComesBack) {
  startHouse({.room = int(Rooms::BedRoom)});
  object("LampScript").sendMessage("Press");
  // An assertion that ends the test, because a pet still awake here would make the checks after
  // the regained focus meaningless.
  ASSERT_FALSE(game.player().isAwake);
  game.loseFocus();
  game.regainFocus();
  // Long enough for a delayed reopening of the stored room, which comes 0.1 s after a start, to
  // have run and had its chance to wake the pet.
  game.run(0.2f, 0.02f);
  EXPECT_FALSE(game.player().isAwake);
  EXPECT_EQ(shownRoom(), "BedRoom");
  room().goToKitchen();
  EXPECT_TRUE(game.player().isAwake) << "leaving the bedroom wakes it";
}

TEST_F(RoomHouse, WithEveryNeedEmptyThePetShowsEmptyIddleInEveryRoomAndNever1_Idle) {
  startHouse({.need = 0, .wc = 0});
  for (const RoomCase& c : kRooms) {
    (room().*c.go)();
    // petState runs one frame first, since an animation start takes effect only in the next frame.
    // Reading the state right after the entry would give the previous one.
    const std::string state = petState();
    // At 0 the WC sends the pet to the toilet, which starts its own state after the idle choice.
    EXPECT_EQ(state, c.go == &RoomManager::goToWC ? "WCGO" : "Empty Iddle") << c.name;
    EXPECT_NE(state, "1_Idle") << c.name;
    // The WC entry sets this flag at 0, and while it is set the other rooms don't open. Without
    // the reset the bedroom and the gym, which follow in the table, would not be entered.
    wc().numberTwo = false;
  }
}

// The quit panel stays in charge: a room asked for under it (a regained focus, a late
// reopening of the stored room) changes nothing beneath it and opens when Stay closes it.
TEST_F(RoomHouse, UnderTheQuitPanelARoomWaitsAndOpensWhenThePanelCloses) {
  startHouse();
  for (const RoomCase& c : kRooms) {
    // Each case begins in the living room with the panel closed, so the room beneath the panel and
    // the stored 0 are the same for every operation.
    room().goToLivingRoom();
    room().EDQuit(1);
    game.plugin().clear();
    (room().*c.go)();
    EXPECT_EQ(shownRoom(), "livingRoom") << c.name;
    EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), 0) << c.name;
    EXPECT_EQ(voiceDb(), -80.f) << c.name;
    for (const engine::GameObject* hidden : {room().HudIkoniceDole, room().ArrangeIcon, room().TrakaIcon})
      EXPECT_FALSE(shown(hidden)) << c.name << ": " << hidden->name();
    EXPECT_EQ(petPosition(), room().PausePosition) << c.name;
    EXPECT_EQ(asked("DisplayInterstitial"), 0u) << c.name;

    // Closing the panel is what carries out the waiting request, so the room and its stored number
    // change here and not at the earlier call.
    room().NoQuit();
    EXPECT_EQ(shownRoom(), c.shows) << c.name;
    EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(room().lastLoadedRoom)) << c.name;
  }
}

TEST_F(RoomHouse, OnTheToiletOnlyTheWcRunsInFullAndTheKitchenAndBedroomMoveThePetToTheirPose) {
  startHouse({.wc = 30});
  wc().value = 30;
  room().goToWC();
  ASSERT_TRUE(wc().numberTwo);
  struct Case {
    Operation go;
    const engine::Vec3 RoomManager::*pose;
  };
  // Where the pet is expected when an operation leaves it alone. The living room and the gym stop
  // before they touch the pose, while the kitchen and the bedroom set it before they stop.
  const auto toilet = &RoomManager::CharacterWCPostionToilet;
  for (const Case& c : {Case{&RoomManager::goToLivingRoom, toilet}, Case{&RoomManager::goToKitchen,
                        &RoomManager::CharacterKitchenPostion}, Case{&RoomManager::goToBedRoom,
                        &RoomManager::CharacterBedRoomPostion}, Case{&RoomManager::goToGym, toilet}}) {
    // Put back for every case, because the kitchen moves the pet and its pose would otherwise
    // carry over into the cases after it.
    room().Character->transform().setPosition(room().CharacterWCPostionToilet);
    (room().*c.go)();
    EXPECT_EQ(shownRoom(), "WC");
    EXPECT_EQ(petPosition(), room().*c.pose);
  }
  // None of the four refused operations may store its number, or the next start would open a room
  // that was never shown.
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(Rooms::WC));
}

// Stands in for the shop's cart on the shelf manager's object.
class CartCounter : public engine::Component {
public:
  int emptied = 0;
  // Counts the calls instead of emptying anything, so the test can tell one emptying from two and
  // from none.
  void DestroyFoodFromCart() { ++emptied; }
  ENGINE_OPERATIONS(CartCounter, ENGINE_OP(DestroyFoodFromCart))
};

TEST_F(RoomHouse, TheKitchenEmptiesTheCartOnlyWhenEnteredFromTheSupermarket) {
  startHouse();
  auto& cart = game::Managers::FoodShelf()->gameObject().addComponent<CartCounter>();
  game.step(1);
  room().goToKitchen();
  EXPECT_EQ(cart.emptied, 0) << "from the living room";
  room().goToSupermarket();
  EXPECT_TRUE(shown(room().Supermarket));
  EXPECT_TRUE(shown(room().Kitchen)) << "the shop opens over the kitchen";
  // Leaving the shop takes the count from 0 to 1, and the second kitchen entry below must leave it
  // at 1, because the room it comes from is then the kitchen.
  room().goToKitchen();
  EXPECT_EQ(cart.emptied, 1);
  EXPECT_EQ(shownRoom(), "Kitchen");
  room().goToKitchen();
  EXPECT_EQ(cart.emptied, 1) << "from the kitchen itself";
}

TEST_F(RoomHouse, TheKitchenRebuildsItsFoodRowFromTheInventory) {
  engine::Prefs& prefs = game.prefs();
  // Two apples are saved before the house starts. Building the row takes one of them out to be
  // shown, so the inventory counts 1, while the label still gives the full 2.
  prefs.setString("_items", "food-fruits-1-Apple*2*");
  startHouse();
  room().goToKitchen();
  game::InventoryManager& inventory = *game::Managers::Inventory();
  EXPECT_EQ(inventory.GetItemCount("food-fruits-1-Apple"), 1) << "one apple is on show";
  EXPECT_EQ(game.textOf("PrviText"), "2");
}

// A click on a HUD room button: the room is there in the frame the button is let go.
TEST_F(RoomHouse, ARoomButtonSwitchesTheRoomInTheFrameOfTheClick) {
  startHouse();
  struct Case {
    const char* button;
    const char* shows;
  };
  // The order respects the locks: a room's own button can't be used while that room is shown, so
  // PlayButton is clicked from the bedroom and from the gym, never from the living room.
  for (const Case& c : {Case{"EatButton", "Kitchen"}, Case{"WcButton", "WC"}, Case{"SleepButton", "BedRoom"},
                        Case{"PlayButton", "livingRoom"}, Case{"GoToGymIcon", "Gym"}, Case{"PlayButton", "livingRoom"},
                        Case{"WarderobeIcon", "PresvlacenjeRoom"}}) {
    game.click(c.button);
    EXPECT_EQ(shownRoom(), c.shows) << c.button;
  }
}

TEST_F(RoomHouse, AFailingPluginCallIsLoggedAndTheRoomChangesAllTheSame) {
  startHouse();
  game.plugin().fail("DisplayBanner");
  // Emptied after the start, so that the message found below can only come from this kitchen
  // entry.
  engine::Log::clear();
  room().goToKitchen();
  EXPECT_EQ(shownRoom(), "Kitchen");
  // The interstitial request comes later in the switch than the banner, so one recorded request
  // shows that the failure did not cut the entry short.
  EXPECT_EQ(asked("DisplayInterstitial"), 1u) << "the switch went on to its end";
  EXPECT_TRUE(engine::Log::contains("DisplayBanner failed"));
}

}  // namespace
}  // namespace rooms_test
