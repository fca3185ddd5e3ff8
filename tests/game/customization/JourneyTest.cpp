// A player's journey with everything the issue promises, headless, on a store on disk: earn
// coins and level up, buy and select a television and a hat, make the pet up, and after a
// restart find all three in the house.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/base/Managers.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "game/customization/InstantiateItems.h"
#include "game/data/CoinManager.h"
#include "game/data/LevelManager.h"
#include "game/minigames/MiniGames.h"
#include "game/plugin/Ads.h"
#include "../support/SavedGame.h"

namespace {

using game::Managers;

// Plays two runs of the game on one store: the first earns, buys and paints, the second only
// looks. What passes between them must go through the disk, so the static state of the ads and
// mini-games is cleared around each run.
class Journey : public ::testing::Test {
protected:
  Journey() { reset(); }
  ~Journey() override { reset(); }
  static void reset() {
    game::Ads::resetStatics();
    game::MiniGames::resetStatics();
  }
  void enter(support::HeadlessGame& game) {
    // The bridge is connected before the house is entered, so it is already there when the house
    // starts.
    game::Ads::setBridge(&game.plugin());
    game.enterHouseFromStartScene();
    game.run(0.3f);
  }
  static engine::GameObject& object(support::HeadlessGame& game, std::string_view name) {
    engine::GameObject* found = game.world().findAny(name);
    // Throws with the name, so a renamed object fails the test readably instead of through a null
    // reference.
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
  }
  static std::string worn(support::HeadlessGame& game, std::string_view slot) {
    const auto* items = object(game, slot).getComponent<game::InstantiateItems>();
    // Empty when the slot has made no item of its own, as when it still shows the piece that came
    // with the scene.
    return items->_item ? items->_item->name() : "";
  }
  static void levelUp(support::HeadlessGame& game, float xp) {
    Managers::Level()->addXp(xp);
    game.step(2);
    // The level-up pop-up is dismissed here so that it does not stand in the way of the next
    // click.
    game.click("LevelUpExit");
    game.step(2);
  }
  static void buyShown(support::HeadlessGame& game) {
    game.click("BuyButton");
    game.step(1);
  }

  support::SavedGame saved_;
};

TEST_F(Journey, ATelevisionAHatAndMakeupBoughtAndChosenAreAllThereAfterARestart) {
  std::string tv, hat;
  engine::Color shadow;
  {
    support::HeadlessGame& game = saved_.game();
    enter(game);
    // Plays the plugin's part: the reward for a watched video arrives as a callback to the object
    // of that name.
    game.world().postCallback(game::Ads::kObjectName, "VideoEndedGood", "Gift");
    game.step(2);
    levelUp(game, 25);
    levelUp(game, 70);
    ASSERT_EQ(Managers::Level()->level(), 3);
    const int coins = Managers::Coin()->value;
    ASSERT_GE(coins, 140) << "the gift and two levels paid";

    game.click("ArrangeIcon");
    game.run(1.1f, 0.05f);
    game.click("TvChoose");
    game.step(1);
    buyShown(game);
    // Noted while the piece is still on show in the mode. The same name after the exit proves the
    // purchase stuck, since an unbought preview would have been taken back.
    tv = worn(game, "Tv");
    game.click("ExitArrangement");
    game.step(1);
    ASSERT_EQ(tv, "living-tv-2-Slim-Flat-Screen") << "the first television beyond the free one";
    ASSERT_EQ(worn(game, "Tv"), tv) << "bought and selected";

    game.click("WarderobeIcon");
    game.run(0.3f, 0.05f);
    game.click("HatChoose");
    game.step(1);
    buyShown(game);
    hat = worn(game, "Hat");
    game.click("ExitWardrobe");
    game.step(1);
    ASSERT_EQ(hat, "wardrobe-hat-2-Baseball-Cap");
    ASSERT_EQ(worn(game, "Hat"), hat);
    EXPECT_LT(Managers::Coin()->value, coins);

    object(game, "Managers").sendMessage("gotosminka");
    game.step(2);
    game.click("ShadowButton");
    game.step(1);
    // The free brush of the palette.
    engine::GameObject& brush = object(game, "Oci").transform().find("belo")->gameObject();
    // The brush is carried to the face by setting its position, held there for three frames of
    // 0.02 s, and then returned to where it started.
    const engine::Vec3 home = brush.transform().position();
    brush.transform().setPosition(object(game, "sminkal").transform().position());
    game.step(3, 0.02f);
    brush.transform().setPosition(home);
    game.step(1, 0.02f);
    shadow = engine::Resources::material("levooko")->color;
    // Guards the comparison at the end: if no colour had been applied, a restart without make-up
    // would match as well.
    ASSERT_GT(shadow.a, 0.1f);
    game.click("GotoMain");
    game.run(0.3f);
    // The player leaves the app before the store is closed, as on a device.
    game.loseFocus();
  }
  saved_.close();
  // Statics outlive the first game within one process; clearing them makes the next run start as a
  // new process would.
  reset();
  support::HeadlessGame& again = saved_.nextRun();
  enter(again);
  EXPECT_EQ(worn(again, "Tv"), tv);
  EXPECT_EQ(worn(again, "Hat"), hat);
  // Read from the material again, because the colour must have been put back by the second run's
  // own loading.
  const engine::Color shown = engine::Resources::material("levooko")->color;
  EXPECT_FLOAT_EQ(shown.a, shadow.a);
  EXPECT_FLOAT_EQ(shown.r, shadow.r);
}

}  // namespace
