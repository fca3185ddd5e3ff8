// The wardrobe in the real house: the mode, the eye cycle, dressing, and the quit panel.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/Equipmentizer.h"
#include "game/customization/InstantiateItems.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/CoinManager.h"
#include "../RoomTestHouse.h"

namespace {

using game::InstantiateItems;
using game::Managers;
using game::WardrobeMenager;

// Drives the wardrobe by clicks for whole journeys, and by direct calls or written fields where a
// test needs an exact state. A stored choice has to be in the preferences before the house starts,
// because the tests expect the piece to be worn as soon as it has loaded. Clicks and mode changes
// are mostly followed by a frame or more before anything is checked. The drawing tests compare the
// puppet renderers of the pet and of the worn piece, part by part or by sorting order.
class Wardrobe : public rooms_test::RoomHouse {
protected:
  WardrobeMenager& wardrobe() const { return *Managers::Wardrobe(); }
  // The component is dereferenced unchecked, so the name must be that of an object carrying one,
  // such as Hat, Fur or Clothes.
  InstantiateItems& slot(std::string_view name) const { return *object(name).getComponent<InstantiateItems>(); }
  void enterWardrobe() {
    game.click("WarderobeIcon");
    game.run(0.3f, 0.05f);
  }
  // The eye item the left-eye material shows, from its texture's folder.
  std::string eyesShown() const {
    const auto& texture = wardrobe().leftEye->mainTexture;
    if (!texture) return "";
    const std::string& path = texture->path;
    // Cuts out the last folder of the path. For "a/b/left", end is 3 and the slash before it is at
    // 1, so one character from index 2 is taken: "b". With a single slash, as in "b/left", the
    // second search gives npos, which wraps to 0 when 1 is added, and the result is still "b".
    const size_t end = path.rfind('/');
    return path.substr(path.rfind('/', end - 1) + 1, end - path.rfind('/', end - 1) - 1);
  }
  std::string eyeItem(int index) const { return (*wardrobe()._eyesList)[index]->ID; }
};

TEST_F(Wardrobe, TheEyesCycleThroughTheListAfterTheFirstSwitchAndStayOnTheFirstBefore) {
  startHouse();
  ASSERT_GE(wardrobe()._eyesList->size(), 4u);
  for (int i = 0; i < 3; ++i) {
    wardrobe().CicleEyes();
    EXPECT_EQ(eyesShown(), eyeItem(0)) << "before any wardrobe switch, call " << i;
  }
  enterWardrobe();
  ASSERT_TRUE(wardrobe().isActiveWarderobe);
  // From -1 the first click is expected to show item 0, which lines the calls up with call % count
  // whatever the earlier calls left in the counter.
  wardrobe()._eyesCNT = -1;
  const int count = int(wardrobe()._eyesList->size());
  // Runs one click more than there are items, so the wrap is covered: with 4 items, call 4 expects
  // item 0 again.
  for (int call = 0; call <= count; ++call) {
    game.click("EyesChoose");
    EXPECT_EQ(eyesShown(), eyeItem(call % count)) << "call " << call;
  }
  const auto right = wardrobe().rightEye->mainTexture;
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->name, "left") << "each eye wears the picture drawn for the other side of the screen";
}

TEST_F(Wardrobe, AnEmptyEyeListChangesNothing) {
  startHouse();
  // The wardrobe holds a pointer to this list. Being static, the list outlives the test body and
  // stays valid while the fixture is torn down.
  static const game::ItemList none;
  wardrobe()._eyesList = &none;
  wardrobe().WardrobeMode(true);
  // Taken after the mode switch, so only a change made by the cycle call itself can fail the
  // comparison.
  const auto before = wardrobe().leftEye->mainTexture;
  wardrobe().CicleEyes();
  EXPECT_EQ(wardrobe().leftEye->mainTexture, before);
  EXPECT_EQ(wardrobe()._eyesCNT, -1);
}

// A fur is the whole pet drawn again, patterned or not: a part whose bounds moved would sit
// beside its bone.
TEST_F(Wardrobe, EveryFurDressesEachPartOfThePetWithinThePartsOwnBounds) {
  startHouse();
  InstantiateItems& fur = slot("Fur");
  const auto& puppet = *room().Character->getComponent<engine::PuppetRenderer>();
  // Rectangles are copied before the test puts on any fur, because the renderer's parts change
  // with each dressing.
  std::vector<engine::Rect> natural;
  for (const auto& part : puppet.parts()) natural.push_back(part.picture.frame());
  // The index is a signed int so that the countdown can pass below 0 and stop; an unsigned one
  // would wrap. An empty list starts at -1 and skips the loop.
  for (int item = int(fur._items->size()) - 1; item >= 0; --item) {
    fur.InstantiateItem(item);
    game.step(1);
    const std::string& id = (*fur._items)[item]->ID;
    // Parts are matched by index, so each fur has to keep the pet's part order.
    for (size_t i = 0; i < natural.size(); ++i) {
      const auto& part = puppet.parts()[i];
      // Must stop the test here, since the next check reads the path through the picture's
      // texture.
      ASSERT_FALSE(part.picture.empty()) << id << " " << part.name;
      EXPECT_NE(part.picture.texture()->path.find(id), std::string::npos) << id << " " << part.name;
      const engine::Rect shown = part.picture.frame();
      EXPECT_NEAR(shown.x, natural[i].x, 1) << id << " " << part.name;
      EXPECT_NEAR(shown.y, natural[i].y, 1) << id << " " << part.name;
      EXPECT_NEAR(shown.width, natural[i].width, 1) << id << " " << part.name;
      EXPECT_NEAR(shown.height, natural[i].height, 1) << id << " " << part.name;
    }
  }
}

TEST_F(Wardrobe, TheBedroomRefusesTheModeAndLeavesTheHouseAsItWas) {
  startHouse({3});
  ASSERT_TRUE(shown(room().BedRoom));
  // The icon's state is recorded rather than assumed, so the test holds whether the bedroom shows
  // it or not.
  const bool gymIcon = room().GoToGymIcon->activeSelf();
  wardrobe().WardrobeMode(true);
  EXPECT_FALSE(wardrobe().isActiveWarderobe) << "touches and the console stay free";
  EXPECT_EQ(room().GoToGymIcon->activeSelf(), gymIcon);
  EXPECT_FALSE(shown(wardrobe().WardrobeCanvas));
}

TEST_F(Wardrobe, LeavingAfterPreviewingAnUnboughtHatPutsTheSelectedOneBackAndStoresIt) {
  startHouse();
  enterWardrobe();
  game.click("HatChoose");
  game.step(1);
  InstantiateItems& hat = slot("Hat");
  // Item 0 stands for no hat, so one click from there previews item 1.
  ASSERT_EQ(hat._currentItem, 1);
  ASSERT_NE(hat._item, nullptr);
  EXPECT_EQ(hat._item->name(), (*hat._items)[1]->ID) << "the preview is worn";
  game.click("ExitWardrobe");
  game.step(1);
  EXPECT_FALSE(wardrobe().isActiveWarderobe);
  EXPECT_EQ(hat._item->name(), (*hat._items)[0]->ID) << "no hat again";
  // The default of -1 tells a choice that was never stored from a stored 0.
  EXPECT_EQ(game.prefs().getInt("wardrobe.hats.0._selectedItem", -1), 0);
  EXPECT_EQ(shownRoom(), "livingRoom");
}

TEST_F(Wardrobe, AWornPieceMovesWithThePetsBoneOfItsNameAndLogsABoneThePetLacks) {
  game.prefs().setInt("wardrobe.hats.0._selectedItem", 2);
  startHouse();
  InstantiateItems& hat = slot("Hat");
  ASSERT_NE(hat._item, nullptr);
  auto* puppet = hat._item->getComponent<engine::PuppetRenderer>();
  ASSERT_NE(puppet, nullptr);
  auto* pet = room().Character->getComponent<engine::PuppetRenderer>();
  EXPECT_EQ(puppet->bones().at(0), pet->bone("head")) << "bound to the pet's head";

  // A coat built by hand with one bone name the pet has and one it lacks, so both outcomes show on
  // a single piece.
  engine::GameObject& coat = game.world().createObject("Coat");
  auto& piece = coat.addComponent<engine::PuppetRenderer>();
  engine::GameObject& tailBone = game.world().createObject("tail", &coat.transform());
  engine::GameObject& wingBone = game.world().createObject("wing", &coat.transform());
  piece.addPart("tail", {}, tailBone.transform(), {}, 0);
  piece.addPart("wing", {}, wingBone.transform(), {}, 1);
  // Drops what loading the house logged, so the checks below see only this coat's messages.
  engine::Log::clear();
  // The target is set before the next frame runs, and the binding is checked after that frame.
  coat.addComponent<game::Equipmentizer>().target = room().Character;
  game.step(1);
  EXPECT_TRUE(engine::Log::contains("failed to get bone: wing"));
  EXPECT_FALSE(engine::Log::contains("failed to get bone: tail"));
  EXPECT_EQ(piece.bones().at(0), room().Character->transform().find("body/tail"))
      << "a bone of the pet whose part another layer of the pet draws";
  // An unmatched part ends with no bone at all instead of keeping the coat's own "wing".
  EXPECT_EQ(piece.bones().at(1), nullptr);
}

// Drawn over the whole pet, an outfit would hide the arms resting on it.
TEST_F(Wardrobe, AnOutfitLiesOverThePetsTrunkAndUnderItsArmsAndHead) {
  game.prefs().setInt("wardrobe.clothes.0._selectedItem", 3);
  startHouse();
  InstantiateItems& clothes = slot("Clothes");
  ASSERT_NE(clothes._item, nullptr);
  const int outfit = clothes._item->getComponent<engine::PuppetRenderer>()->sortingOrder();
  // Gives the sorting order of the first renderer under the pet that draws the named part. The
  // outfit is passed over because it may have parts of the same names, and a part without a bone
  // does not count.
  const auto orderDrawing = [&](std::string_view part) {
    for (const auto* puppet : room().Character->getComponentsInChildren<engine::PuppetRenderer>())
      for (size_t i = 0; i < puppet->parts().size(); ++i)
        if (puppet != clothes._item->getComponent<engine::PuppetRenderer>() && puppet->parts()[i].name == part &&
            puppet->bones()[i])
          return puppet->sortingOrder();
    ADD_FAILURE() << "nothing draws " << part;
    // Equal to the outfit's own order, so the strict comparisons below fail as well.
    return outfit;
  };
  for (const char* under : {"tail", "body", "belly"}) EXPECT_LT(orderDrawing(under), outfit) << under;
  for (const char* over : {"arm_left", "arm_right", "leg_left", "head"}) EXPECT_GT(orderDrawing(over), outfit) << over;
}

TEST_F(Wardrobe, BackThenStayPutsThePetBackOnItsPodiumInTheOpenWardrobe) {
  startHouse();
  enterWardrobe();
  room().EDQuit(1);  // the back key, with no exit advert to show
  game.step(1);
  ASSERT_TRUE(room().OpenPause);
  room().NoQuit();
  game.step(1);
  EXPECT_TRUE(wardrobe().isActiveWarderobe);
  EXPECT_TRUE(shown(room().PresvlacenjeRoom));
  EXPECT_EQ(petPosition(), room().PresvlacenjePostion);
  EXPECT_TRUE(shown(room().Character));
  EXPECT_TRUE(shown(wardrobe().WardrobeCanvas));
  // These belong to the ordinary room view, and staying must not bring them up over the open
  // wardrobe.
  for (engine::GameObject* stray : {room().ArrangeIcon, room().HUD})
    EXPECT_FALSE(shown(stray)) << stray->name();
}

}  // namespace
