// Arrangement mode in the real house: slots, browsing, buying, leaving the mode, focus.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/InstantiateItems.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"
#include "game/data/LevelManager.h"
#include "game/rooms/RoomManager.h"
#include "../RoomTestHouse.h"

namespace {

using game::ArrangementManager;
using game::InstantiateItems;
using game::Managers;

// Drives the slots as a player does, by clicks on named buttons, and reads the outcome from the
// scene, the slot's fields and the stored preferences. The wallet and level are stored before the
// house starts, and a slot has to be chosen before its pieces can be browsed or bought.
class Arrangement : public rooms_test::RoomHouse {
protected:
  // A house that has run before, with a wallet and a level.
  void startWith(int coins, int level, int room = 0) {
    game.prefs().setInt("coins", coins);
    game.prefs().setInt("level", level);
    // The room is passed by position, as the first field of the options.
    startHouse({room});
  }
  ArrangementManager& arrangement() const { return *Managers::Arrangement(); }
  InstantiateItems& slot(std::string_view name) const { return *object(name).getComponent<InstantiateItems>(); }
  // The name of the piece the slot shows: its one live child.
  std::string piece(std::string_view name) const {
    // Inactive children are skipped, so a piece that has been put away does not count. The result
    // is empty when no child is active, and the last active one when there are several.
    std::string shown;
    for (engine::Transform* child : object(name).transform().children())
      if (child->gameObject().activeSelf()) shown = child->gameObject().name();
    return shown;
  }
  std::string itemId(std::string_view name, int index) const { return (*slot(name)._items)[index]->ID; }
  void enterMode() {
    game.click("ArrangeIcon");
    // The extra second lets the mode finish opening before a test taps a choose button.
    game.run(1.1f, 0.05f);
  }
  std::string lastSound() const {
    const auto& clip = arrangement().Global->clip();
    return clip ? clip->name() : "";
  }
};

// Goes round startWith and loads the scene directly, so that no slot key has been written before
// the slots start up.
TEST_F(Arrangement, AFirstRunKeepsTheScenesPiecesAndWritesEverySlotKeyAsZero) {
  game.prefs().setInt("lastLoadedRoom", 0);
  game::Ads::setBridge(&game.plugin());
  game.load("MainScene");
  game.run(0.2f, 0.02f);
  EXPECT_EQ(piece("Tv"), "living-tv-1-Chunky-Box-TV") << "the scene's own piece, never a made one";
  EXPECT_EQ(slot("Tv")._item, nullptr);
  for (const char* key : {"living-room.tv.0._selectedItem", "living-room.carpet.0._selectedItem",
                          "living-room.wall.0._selectedItem", "living-room.floor.0._selectedItem"}) {
    EXPECT_TRUE(game.prefs().hasKey(key)) << key;
    // The fallback of -1 keeps a missing key from being mistaken for a stored zero.
    EXPECT_EQ(game.prefs().getInt(key, -1), 0) << key;
  }
}

TEST_F(Arrangement, ALaterRunShowsTheStoredItemOfEverySlotAndTheTexturePathOfItsSurface) {
  // The choices must be in the store before the house starts, since the slots read them while
  // starting. The television slot turns its index into a child object, the wall slot into a
  // texture on its material.
  game.prefs().setInt("living-room.tv.0._selectedItem", 3);
  game.prefs().setInt("living-room.wall.0._selectedItem", 2);
  startWith(0, 1);
  EXPECT_EQ(piece("Tv"), itemId("Tv", 3));
  ASSERT_NE(slot("Tv")._item, nullptr);
  EXPECT_EQ(slot("Tv")._item->transform().parent(), &object("Tv").transform());
  const auto& wall = slot("LivingWall")._material->mainTexture;
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->path, "Textures/living-room/wall/" + itemId("LivingWall", 2));
}

// The index is put on the last item by hand, then one step forward must give 0 and one step back
// the last again.
TEST_F(Arrangement, NextAndPreviousWrapAroundTheCategory) {
  startWith(0, 1);
  InstantiateItems& tv = slot("Tv");
  const int last = int(tv._items->size()) - 1;
  tv._currentItem = last;
  tv.NextItem();
  EXPECT_EQ(tv._currentItem, 0);
  EXPECT_EQ(piece("Tv"), itemId("Tv", 0));
  tv.PreviousItem();
  EXPECT_EQ(tv._currentItem, last);
  EXPECT_EQ(piece("Tv"), itemId("Tv", last));
}

// Choosing a slot previews the item after its _currentItem: the television goes from 0 to 1 and
// the arrow takes it to 2, while the carpet, set to 3, opens on 4.
TEST_F(Arrangement, ChoosingAnotherSlotPutsTheFirstBackAndTheSecondGoesOnFromItsOwnLastPreview) {
  startWith(0, 1);
  enterMode();
  ASSERT_TRUE(arrangement().isActiveArrangment);
  game.click("TvChoose");
  game.click("NextItem");
  game.step(1);
  EXPECT_EQ(piece("Tv"), itemId("Tv", 2)) << "the tap shows one, the arrow the next";
  slot("Carpet")._currentItem = 3;
  game.click("CarpetChoose");
  game.step(1);
  EXPECT_EQ(piece("Tv"), itemId("Tv", 0)) << "back to its selection";
  EXPECT_EQ(piece("Carpet"), itemId("Carpet", 4));
  EXPECT_EQ(arrangement()._lastInstanciateItemsUsed, &slot("Carpet"));
  EXPECT_EQ(arrangement().itemTitle->text(), (*slot("Carpet")._items)[4]->Title);
}

// Coins and level are given relative to the item's own price and unlock level, so the cases hold
// when the price changes: -1 means one short, 0 exactly enough.
struct Purchase {
  const char* name;
  int coinsOver;  // coins beyond the price
  int levelsOver;
  bool bought;
};
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }

class Buying : public Arrangement, public ::testing::WithParamInterface<Purchase> {};

TEST_P(Buying, SucceedsWithExactlyThePriceAndLevelAndRefusesOneShort) {
  const Purchase& p = GetParam();
  // The level has to be stored before the house starts, when the catalogue cannot be asked yet;
  // the assert on LevelUnlock catches a catalogue that no longer agrees.
  constexpr int kSlimLevel = 3;  // the second television's unlock level in the catalogue
  startWith(0, kSlimLevel + p.levelsOver);
  // A reference to the catalogue entry, not a copy, so slim.Bought further down sees the change
  // made by the purchase.
  const game::Item& slim = *(*slot("Tv")._items)[1];
  ASSERT_EQ(slim.LevelUnlock, kSlimLevel);
  // Set on the running manager, because the price is known only once the catalogue is loaded.
  Managers::Coin()->value = slim.Price + p.coinsOver;
  enterMode();
  game.click("TvChoose");
  game.step(1);
  ASSERT_EQ(arrangement()._itemPrice, slim.Price);
  game.click("BuyButton");
  game.step(1);
  EXPECT_EQ(game.prefs().hasKey(slim.ID), p.bought);
  EXPECT_EQ(arrangement().Buyed, p.bought ? 1.f : 0.f);
  EXPECT_EQ(lastSound(), p.bought ? "item_select" : "purchase_refused");
  // A purchase takes exactly the price, so price + coinsOver becomes coinsOver; a refusal must
  // leave the whole sum.
  EXPECT_EQ(Managers::Coin()->value, p.bought ? p.coinsOver : slim.Price + p.coinsOver);
  EXPECT_EQ(slot("Tv")._selectedItem, p.bought ? 1 : 0);
  // What follows, the swapped buttons and the choice stored on leaving, applies to a bought item
  // alone.
  if (!p.bought) return;
  EXPECT_TRUE(slim.Bought);
  EXPECT_TRUE(shown(arrangement().selectButton));
  EXPECT_FALSE(shown(arrangement().buyButton));
  game.click("ExitArrangement");
  game.step(1);
  EXPECT_EQ(game.prefs().getInt("living-room.tv.0._selectedItem", -1), 1);
  EXPECT_EQ(piece("Tv"), slim.ID);
}

// The refusals miss one condition each: price - 1 coins at level 3, then the full price at level
// 2.
INSTANTIATE_TEST_SUITE_P(Wallets, Buying,
                         ::testing::Values(Purchase{"ExactPriceAndLevel", 0, 0, true},
                                           Purchase{"OneCoinShort", -1, 0, false},
                                           Purchase{"OneLevelShort", 0, -1, false}));

// Both ways out run in the same house, one after the other, so the second pass also shows that the
// mode can be entered again after the first exit.
TEST_F(Arrangement, LeavingByTheButtonOrByLosingFocusTakesAPreviewBack) {
  startWith(0, 1);
  for (bool byFocus : {false, true}) {
    enterMode();
    game.click("TvChoose");
    game.step(1);
    // Makes sure a preview is really out before leaving. Its index is read from the slot, not
    // fixed, because browsing goes on from the slot's last preview.
    ASSERT_NE(slot("Tv")._currentItem, 0);
    ASSERT_EQ(piece("Tv"), itemId("Tv", slot("Tv")._currentItem));
    if (byFocus)
      game.loseFocus();
    else
      game.click("ExitArrangement");
    game.step(1);
    EXPECT_FALSE(arrangement().isActiveArrangment) << byFocus;
    EXPECT_EQ(piece("Tv"), itemId("Tv", 0)) << byFocus;
    EXPECT_FALSE(shown(room().livingRoomArrangementCanvas)) << "its choose buttons go with the mode";
    EXPECT_TRUE(shown(&object("ArrangeIcon")));
    if (byFocus) game.regainFocus();
  }
}

// After one purchase the next exit reacts once; the exits after it play nothing more.
TEST_F(Arrangement, APurchaseMakesOnlyTheNextExitReact) {
  startWith(500, 5, 3);
  // The reaction checked below belongs to the bedroom, so the stored room number must really have
  // led there.
  ASSERT_TRUE(room().isInBedRoom());
  enterMode();
  game.click("BedChoose");
  game.step(1);
  arrangement().BuyItem();
  ASSERT_EQ(arrangement().Buyed, 1.f);
  arrangement().ArrangementMode(false);
  EXPECT_EQ(petState(), "Sleep Start");
  // Buyed is what the exit reacts to. It has to be back at 0 here, or the second exit would send
  // the pet to sleep again.
  EXPECT_EQ(arrangement().Buyed, 0.f);
  enterMode();
  game.click("ExitArrangement");
  EXPECT_EQ(petState(), "1_Idle") << "an awake pet is not put to sleep by a later exit";
}

TEST_F(Arrangement, AMissingTemplateLeavesThePieceAndLogsThePath) {
  startWith(0, 1);
  InstantiateItems& tv = slot("Tv");
  const std::string id = itemId("Tv", 2);
  // Empties the resources so that the template for index 2 cannot be found; the log is cleared as
  // well, so the path found later comes from this attempt.
  engine::Resources::reset();
  engine::Log::clear();
  tv.InstantiateItem(2);
  game.step(1);
  EXPECT_EQ(piece("Tv"), itemId("Tv", 0));
  EXPECT_TRUE(engine::Log::contains("Prefabs/living-room/tv/" + id));
}

TEST_F(Arrangement, RegainingFocusWithTheSettingsOpenOnlyClosesThem) {
  startWith(0, 1);
  game.click("SettingsButton");
  game.step(2);
  ASSERT_TRUE(shown(arrangement().SettingsPanel));
  // Forgets the calls made while the house was starting, so the banner count begins at zero.
  game.plugin().clear();
  arrangement().onFocus(true);
  game.step(1);
  EXPECT_FALSE(shown(arrangement().SettingsPanel));
  EXPECT_EQ(asked("DisplayBanner"), 0u);
  arrangement().onFocus(true);
  EXPECT_EQ(asked("DisplayBanner"), 1u) << "with nothing open the banner comes back";
}

TEST_F(Arrangement, ATwoMaterialWardrobeSlotGivesBothMaterialsTheWardrobeTexture) {
  startWith(0, 1);
  engine::GameObject& holder = game.world().createObject("Fixture");
  auto& fixture = holder.addComponent<InstantiateItems>();
  // The two levels and the flags are set before the first step, in which the slot starts up and
  // finds its category; _items is not used until after it.
  fixture.JSONLevel0 = "wardrobe";
  fixture.JSONLevel1 = "fur";
  fixture._setMaterialOnly = fixture._twoMaterials = true;
  // Two separate materials, so a texture given to one of them cannot show up on the other by
  // sharing.
  fixture._material = engine::Resources::instantiateMaterial("a");
  fixture._material2 = engine::Resources::instantiateMaterial("b");
  game.step(1);
  fixture.InstantiateItem(1);
  const std::string expected = "Textures/wardrobe/fur/" + (*fixture._items)[1]->ID;
  EXPECT_EQ(fixture.resourcePath((*fixture._items)[1]->ID), expected);
  ASSERT_TRUE(fixture._material->mainTexture && fixture._material2->mainTexture);
  EXPECT_EQ(fixture._material->mainTexture->path, expected);
  EXPECT_EQ(fixture._material2->mainTexture->path, expected);
}

}  // namespace
