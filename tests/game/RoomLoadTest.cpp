// Which room the house opens in, and what it remembers for the next start.

#include "RoomTestHouse.h"
#include "engine/resources/Material.h"
#include "support/SavedGame.h"

namespace rooms_test {
namespace {

using game::Rooms;

// Does without RoomHouse, because startHouse writes firstLaunch as 1 before it loads the scene,
// and this test needs that key to be absent. Its absence is what selects the short path.
TEST(RoomFirstStart, OpensTheLivingRoomByTheShortPathAndStoresRoomZeroUntilTheAppIsLeft) {
  support::SavedGame saved;
  support::HeadlessGame& game = saved.game();
  game.load("MainScene");
  game::RoomManager& room = *game::Managers::Room();

  EXPECT_TRUE(room.livingRoom->activeSelf());
  for (const engine::GameObject* other : {room.Kitchen, room.WC, room.BedRoom}) EXPECT_FALSE(other->activeSelf());
  EXPECT_TRUE(room.playHighLight->activeSelf());
  EXPECT_EQ(room.currentArrangementCanvas, room.livingRoomArrangementCanvas);
  EXPECT_EQ(room.Character->transform().position(), room.CharacterLivingRoomPostion);
  // Reads the copy on disk, not the live prefs. The fallback of -1 keeps a number that was never
  // written apart from a stored 0, which is the living room's own number.
  EXPECT_EQ(saved.onDisk()->getInt("lastLoadedRoom", -1), 0) << "flushed at once";
  EXPECT_FALSE(game.prefs().hasKey("firstLaunch"));

  game.run(0.2f);  // the reopening from the enable hook takes the same short path
  EXPECT_FALSE(game.prefs().hasKey("firstLaunch"));
  // Losing the focus is the step that writes firstLaunch, and the value has to reach the disk in
  // the same call, since no frame runs before the next check.
  game.loseFocus();
  EXPECT_EQ(saved.onDisk()->getInt("firstLaunch", -1), 1);
}

// After the first time the app was left, the stored room's own operation opens it.
struct StoredRoomCase {
  int stored;
  const char* opens;
  // The number held after the reopening. It differs from the stored one when no room answers to
  // that number: a stored 99 opens the living room and is replaced by 0.
  int recorded;
};

void PrintTo(const StoredRoomCase& c, std::ostream* os) { *os << "stored " << c.stored; }

class RoomStored : public RoomHouse, public ::testing::WithParamInterface<StoredRoomCase> {};

TEST_P(RoomStored, OpensThatRoomAndAnyOtherNumberOpensTheLivingRoom) {
  startHouse({.room = GetParam().stored});
  EXPECT_EQ(shownRoom(), GetParam().opens);
  // The manager's field and the saved number are both checked, so a bad stored number can't
  // survive in either of them.
  EXPECT_EQ(int(room().lastLoadedRoom), GetParam().recorded);
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), GetParam().recorded);
  EXPECT_EQ(room().isInBedRoom(), GetParam().recorded == int(Rooms::BedRoom));
}

// The numbers have a gap: 4 and 6 open a room, but 5 between them falls back to the living room
// just as 99 and -1 do.
INSTANTIATE_TEST_SUITE_P(EveryNumber, RoomStored,
                         ::testing::Values(StoredRoomCase{0, "livingRoom", 0}, StoredRoomCase{1, "Kitchen", 1},
                                           StoredRoomCase{2, "WC", 2}, StoredRoomCase{3, "BedRoom", 3},
                                           StoredRoomCase{4, "Gym", 4}, StoredRoomCase{5, "livingRoom", 0},
                                           StoredRoomCase{6, "Supermarket", 6}, StoredRoomCase{99, "livingRoom", 0},
                                           StoredRoomCase{-1, "livingRoom", 0}));

TEST_F(RoomHouse, LeavingTheAppInTheWardrobeReopensTheRoomItWasEnteredFrom) {
  startHouse({.room = int(Rooms::Kitchen)});
  // The wardrobe shows its own group and pose but leaves lastLoadedRoom at the kitchen. That is
  // why the regained focus below leads back to the kitchen and not to the wardrobe.
  room().gotoPresvlacenje();
  EXPECT_EQ(shownRoom(), "PresvlacenjeRoom");
  EXPECT_EQ(petPosition(), room().PresvlacenjePostion);
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(Rooms::Kitchen));

  game.loseFocus();
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(Rooms::Kitchen));
  game.regainFocus();
  EXPECT_EQ(shownRoom(), "Kitchen");
}

TEST_F(RoomHouse, TheFaceMaterialsTakeTheColoursTheMakeupSceneStored) {
  engine::Prefs& prefs = game.prefs();
  const float rgba[] = {0.9f, 0.2f, 0.4f, 0.7f};
  const char* channels[] = {"sminkar", "sminkag", "sminkab", "sminkaalpha"};
  // Each key is the material's name followed by the channel, so "ustasminkar" holds the red 0.9
  // and "ustasminkaalpha" the alpha 0.7. They are written before startHouse so that they are
  // already stored when the scene loads.
  for (size_t i = 0; i < 4; ++i) prefs.setFloat(std::string("usta") + channels[i], rgba[i]);
  startHouse();
  EXPECT_EQ(room().usta->color, (engine::Color{0.9f, 0.2f, 0.4f, 0.7f}));
  EXPECT_EQ(room().levooko->color, engine::Color::clear()) << "nothing stored: bare";
}

}  // namespace
}  // namespace rooms_test
