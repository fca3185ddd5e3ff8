// The makeup scene built by its real builder: the shop's locks and coins, and the colouring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/makeup/SminkaTarget.h"
#include "game/makeup/SminkaSelect.h"
#include "game/makeup/SminkanjeManager.h"
#include "game/plugin/Ads.h"
#include "../support/HeadlessGame.h"

namespace {

using game::SminkanjeManager;

// Loads the makeup scene in a headless game and works it from two sides: the shop through its
// singleton, and the colouring by moving brushes onto face parts and stepping physics. Results are
// read from the shop's lists, the shared materials and the stored prefs. Prefs a test wants the
// scene to start from must be written before open(), and shop() and object() are useful only after
// it. Each shop list is read after its own CheckStates call.
class MakeupScene : public ::testing::Test {
protected:
  void open() {
    // Set before the load, so that a video asked for by the scene reaches the game's plugin, where
    // the test can count it.
    game::Ads::setBridge(&game.plugin());
    game.load("Sminka");
    game.step(2);
  }
  SminkanjeManager& shop() const { return *SminkanjeManager::instance; }
  engine::GameObject& object(std::string_view name) const {
    engine::GameObject* found = game.world().findAny(name);
    // Throwing names the absent object in the test's failure, where a null reference would just
    // crash the run.
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
  }
  // A brush of a palette, by its colour.
  engine::GameObject& brush(std::string_view palette, std::string_view colour) const {
    // Searches under the palette alone, so a brush of the same name in another palette cannot be
    // picked by mistake.
    engine::Transform* found = object(palette).transform().find(colour);
    if (!found) throw std::runtime_error("no brush " + std::string(colour));
    return found->gameObject();
  }
  // One stroke: the brush comes onto the face part, stays `steps` physics steps, and leaves.
  void stroke(engine::GameObject& tool, std::string_view part, int steps) {
    const engine::Vec3 home = tool.transform().position();
    tool.transform().setPosition(object(part).transform().position());
    game.step(steps + 1, 0.02f);
    tool.transform().setPosition(home);
    // This frame away from the part ends the stroke. Without it, two calls in a row could pass as
    // one long contact and move the colour once.
    game.step(1, 0.02f);
  }
  engine::Color colourOf(const char* material) const { return engine::Resources::material(material)->color; }
  static void expectNear(engine::Color a, engine::Color b, const char* what) {
    EXPECT_NEAR(a.r, b.r, 1e-4) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4) << what;
    EXPECT_NEAR(a.a, b.a, 1e-4) << what;
  }

  // Mutable so that the const helpers above can hand out objects of the world for changing.
  mutable support::HeadlessGame game;
};

TEST_F(MakeupScene, AFreshInstallOwnsTheFreeBrushOfEveryCategoryAndNothingElse) {
  open();
  for (const char* key : {"SnimanjeK0", "SnimanjeS0", "SnimanjeR0", "SnimanjeM0"})
    EXPECT_EQ(game.prefs().getInt(key), 1) << key;
  // An ASSERT returns from the lambda alone, so a list of the wrong size in one category does not
  // keep the others from being checked.
  const auto expectOnlyTheFirstOwned = [](const auto& list, const char* category) {
    ASSERT_EQ(list.size(), 5u) << category;
    for (size_t n = 0; n < list.size(); ++n) {
      EXPECT_EQ(list[n].Objekat->enabled(), n == 0) << category << " brush " << n;
      EXPECT_EQ(list[n].LockImage->activeSelf(), n != 0) << category << " brush " << n;
    }
  };
  shop().CheckStatesKarmin();
  expectOnlyTheFirstOwned(shop().KarminLista, "lipstick");
  shop().CheckStatesSenka();
  expectOnlyTheFirstOwned(shop().SenkaLista, "eye shadow");
  shop().CheckStatesRumenilo();
  expectOnlyTheFirstOwned(shop().RumeniloLista, "blush");
  for (const char* material : {"levooko", "desnooko", "leviobraz", "desniobraz", "usta"})
    expectNear(colourOf(material), {0, 0, 0, 0}, material);
}

TEST_F(MakeupScene, ABlushBrushIsBoughtOnlyWithEnoughCoinsAndTheBalanceIsStored) {
  game.prefs().setInt("coins", 50);
  open();
  shop().CheckStatesRumenilo();
  // The prices are set here around the balance of 50, one above and one below, so the test does
  // not depend on the scene's own prices.
  shop().RumeniloLista[1].Pare = 60;
  shop().RumeniloLista[2].Pare = 40;
  shop().Buy(1);
  EXPECT_TRUE(shop().BuyPanel->activeSelf());
  // Buy(1) just opens the panel; this is the attempt to pay. With 50 coins against 60 it is
  // refused, and the panel closes all the same.
  shop().BuyForCoins();
  EXPECT_FALSE(shop().BuyPanel->activeSelf());
  EXPECT_EQ(shop().MainCoin, 50);
  EXPECT_EQ(game.prefs().getInt("SnimanjeR1"), 0);
  EXPECT_FALSE(shop().RumeniloLista[1].Objekat->enabled());
  shop().Buy(2);
  shop().BuyForCoins();
  // 50 - 40 = 10, and the refused purchase before it took nothing.
  EXPECT_EQ(shop().MainCoin, 10);
  EXPECT_EQ(game.prefs().getInt("coins"), 10);
  EXPECT_EQ(game.prefs().getInt("SnimanjeR2"), 1);
  EXPECT_TRUE(shop().RumeniloLista[2].Objekat->enabled());
  EXPECT_FALSE(shop().RumeniloLista[2].LockImage->activeSelf());
  EXPECT_TRUE(shop().sminkaa->Dugmici->activeSelf());
}

TEST_F(MakeupScene, ABrushUnlockedByAVideoStaysUnlockedWhenTheSceneOpensAgain) {
  open();
  shop().CheckStatesSenka();
  shop().Buy(3);
  shop().GledajVideo();
  EXPECT_EQ(game.plugin().count("DisplayVideo"), 1u);
  // Takes no index: it unlocks the brush chosen by Buy(3), so that call has to come first.
  shop().BuyForAds();  // what the advert bridge calls on the shop when the break ends well
  // Going through the house and back makes the unlocked state come from what was stored, not from
  // the shop still on screen.
  game.load("MainScene");
  game.run(0.3f);
  open();
  shop().CheckStatesSenka();
  EXPECT_TRUE(shop().SenkaLista[3].Objekat->enabled());
  EXPECT_FALSE(shop().SenkaLista[3].LockImage->activeSelf());
}

TEST_F(MakeupScene, EachStrokeMovesTheColourAFixedShareAndTheEraserTakesItBack) {
  open();
  object("SminkanjeManager").getComponent<game::SminkaSelect>()->gotosminkaoci();
  const auto& blue = *object("sminkal").getComponent<game::SminkaTarget>();
  const engine::Color b = blue.blueC;
  engine::GameObject& brushBlue = brush("Oci", "blue");
  stroke(brushBlue, "sminkal", 1);
  // A stroke covers 0.3 of the distance to the brush's colour, alpha included. From a clear start
  // that gives 0 + 0.3 = 0.3 of it.
  expectNear(colourOf("levooko"), {b.r * 0.3f, b.g * 0.3f, b.b * 0.3f, b.a * 0.3f}, "one stroke");
  stroke(brushBlue, "sminkal", 12);
  // 0.3 + 0.3 * (1 - 0.3) = 0.51. Twelve steps count the same as one, since the share is paid per
  // stroke and not per frame of contact.
  expectNear(colourOf("levooko"), {b.r * 0.51f, b.g * 0.51f, b.b * 0.51f, b.a * 0.51f}, "a long second stroke");
  stroke(object("gumica"), "sminkal", 3);
  // The eraser moves the same share toward clear: 0.51 * 0.7 = 0.357.
  expectNear(colourOf("levooko"), {b.r * 0.357f, b.g * 0.357f, b.b * 0.357f, b.a * 0.357f}, "the eraser");
}

TEST_F(MakeupScene, LeavingRightAfterAStrokeKeepsTheColourShownUnderTheMaterialsName) {
  // The key is the material's name, then "sminka", then the channel. Green and blue are left unset
  // and come up as 0.
  game.prefs().setFloat("ustasminkar", 0.5f);
  game.prefs().setFloat("ustasminkaalpha", 1);
  open();
  expectNear(colourOf("usta"), {0.5f, 0, 0, 1}, "the lips start from the colour stored under their material");
  auto* select = object("SminkanjeManager").getComponent<game::SminkaSelect>();
  select->gotousta();
  shop().CheckStatesKarmin();
  stroke(brush("usta", "belo"), "usne", 2);
  const engine::Color shown = colourOf("usta");
  // Green started at 0, so this proves the stroke took. Otherwise the comparisons below could pass
  // on an unchanged 0.
  EXPECT_GT(shown.g, 0.1f);
  game.click("GotoMain");
  game.step(2);
  EXPECT_FLOAT_EQ(game.prefs().getFloat("ustasminkag"), shown.g) << "the last stroke is kept";
  // The face part is called "usne" but its material "usta"; a key under the part's name would
  // never be read back at the start.
  EXPECT_FALSE(game.prefs().hasKey("usnesminkag"));
  game.run(0.3f);
  engine::Transform* lips = object("Character").transform().find("body/head/lips");
  ASSERT_NE(lips, nullptr);
  EXPECT_TRUE(lips->gameObject().activeInHierarchy()) << "the house shows the lipstick";
  EXPECT_FLOAT_EQ(colourOf("usta").g, shown.g);
}

TEST_F(MakeupScene, CoinsAddedHereAreWrittenForTheHouse) {
  game.prefs().setInt("coins", 30);
  open();
  shop().AddCoins(25);
  EXPECT_EQ(shop().MainCoin, 55);
  EXPECT_EQ(game.prefs().getInt("coins"), 55);
  EXPECT_EQ(shop().PareMainText->text(), "55");
}

// Whatever the pet's clip does with its head, the head faces the mirror below it: upright, and
// nodding toward the mirror rather than tipping as the clip would.
TEST_F(MakeupScene, ThePetKeepsItsFaceToTheMirror) {
  open();
  engine::Transform& head = *object("Character").transform().find("body/head");
  engine::Animator& pet = *object("Character").getComponent<engine::Animator>();
  const float mirrorX = object("Vanity").transform().position().x;
  for (const char* state : {"1_Idle", "Head Touch2", "Right Leg"}) {
    pet.Play(state);
    for (int frame = 0; frame < 20; ++frame) {
      game.step(1);
      // Six degrees for each unit the mirror lies to the side, held within 18: 1 unit to the right
      // gives -6, and from 3 units on the angle stays at the limit.
      const float expected = std::clamp(-(mirrorX - head.position().x) * 6, -18.f, 18.f);
      // Euler angles may come back a full turn off. With -6 expected and 354 read, the difference
      // of 360 has remainder 0.
      ASSERT_NEAR(std::remainder(head.localEulerAngles().z - expected, 360.f), 0, 0.05f) << state << " frame " << frame;
    }
  }
}

}  // namespace
