// Whack-a-mole in its real scene, and the common frame through it: payout, doubling, the sound
// switch and the back key.
#include <gtest/gtest.h>

#include "MiniGamePlay.h"
#include "engine/ui/Text.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/whackamole/MoleScript.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"

namespace minigames_test {
namespace {

using game::MoleScript;
using game::WhackAMoleMain;

// WhackAMoleMain keeps its instance, points, lives and play flag in statics, which outlive a test.
// They are therefore put back both before the scene is entered and after the test, so no test
// starts with another's score.
class WhackAMole : public MiniGamePlay {
protected:
  WhackAMole() { WhackAMoleMain::resetStatics(); }
  ~WhackAMole() override { WhackAMoleMain::resetStatics(); }

  void enter() { enterGame(game::GameMiniMAnager::kWhackAMoleScene, true); }
  WhackAMoleMain& main() const { return *WhackAMoleMain::Instance; }
  MoleScript& figure(size_t i) const { return *main().moles[i]; }
  void play() {
    game.click("StartPlay");
    game.step(1);
  }
  // Brings figure i fully up as `kind`, to stay up for `seconds`.
  void raise(size_t i, const char* kind, float seconds = 60) {
    // The name is set after ActivateMole, so the test's kind has the last word over any name given
    // earlier. The loop returns only once isUp is set, so a caller can tap at once or count the
    // stay from there.
    MoleScript& f = figure(i);
    f.ActivateMole(seconds, 4);
    f.gameObject().setName(kind);
    while (!f.isUp) game.step(1, 1.f / 60);
  }
  // The screen point is worked out at the moment of the tap, so it also hits a figure that is only
  // part of the way up.
  void tapFigure(size_t i) { game.harness().tap(game.harness().screenPointOf(figure(i).gameObject())); }
  std::string label(const char* name) const { return game.textOf(name); }
};

// ---- the common frame

TEST_F(WhackAMole, Score7Pays7AndTheFinishedVideoPays7MoreShows14AndStartsANewPlay) {
  enter();
  play();
  // Seven points are written straight into the static, so the payout is checked without seven
  // hits.
  WhackAMoleMain::totalPoints = 7;
  pressBack();  // during a play the back key ends it, with the normal payout
  EXPECT_EQ(coinsEarned(), 7);
  EXPECT_TRUE(menuShown("GameOverMenu"));
  EXPECT_EQ(label("gameOverScoreDisplay"), "7");

  // The finished video pays the last payout a second time, 7 + 7 = 14, and the label shows the
  // doubled sum. The new play it starts has its points back at 0.
  videoEnded("DoubleCoinsWhackMole");
  EXPECT_EQ(coinsEarned(), 14);
  EXPECT_EQ(label("gameOverScoreDisplay"), "14");
  EXPECT_TRUE(WhackAMoleMain::gameOn) << "a new play began";
  EXPECT_FALSE(menuShown("GameOverMenu"));
  EXPECT_TRUE(menuShown("GameMenu"));
  EXPECT_EQ(WhackAMoleMain::totalPoints, 0);

  // The doubling was used up by the first video, so a second one during the new play leaves the
  // coins at 14.
  videoEnded("DoubleCoinsWhackMole");
  EXPECT_EQ(coinsEarned(), 14) << "one doubling per payout";
}

TEST_F(WhackAMole, APlayPaysOnceHoweverManyTimesItEnds) {
  enter();
  play();
  WhackAMoleMain::totalPoints = 3;
  main().GameOver();
  // The second call finds the play already paid: 3 coins, not 6.
  main().GameOver();
  EXPECT_EQ(coinsEarned(), 3);
}

TEST_F(WhackAMole, WithTheSoundKeyAt1TheGameOpensSilentAndTheSwitchBringsItBack) {
  // The key has to be stored before the scene is entered, because its value decides how the scene
  // opens. 1 stands for off and 0 for on.
  game.prefs().setInt("MoleMiniSound", 1);
  enter();
  engine::AudioSource& asrc = *main().asrc;
  EXPECT_TRUE(asrc.mute());
  EXPECT_FALSE(asrc.isPlaying());
  EXPECT_EQ(main().musicImage->sprite(), "ui/sound_off_icon");
  EXPECT_FALSE(menuShown("paligasi"));

  game.click("StartSound");
  EXPECT_EQ(game.prefs().getInt("MoleMiniSound", -1), 0);
  EXPECT_FALSE(asrc.mute());
  EXPECT_TRUE(asrc.isPlaying()) << "the switch's click is heard";
  // The clip tells what is playing: the switch's own sound, not the music.
  EXPECT_EQ(asrc.clip(), main().swich);
  EXPECT_TRUE(menuShown("paligasi"));

  // Off during a visit: the music stops, yet the effects still sound.
  game.click("StartSound");
  EXPECT_EQ(game.prefs().getInt("MoleMiniSound", -1), 1);
  // Unlike an opening with the key at 1, switching off here leaves the source unmuted, although
  // the stored key and the icon are the same in both cases.
  EXPECT_FALSE(asrc.mute());
  EXPECT_EQ(main().musicImage->sprite(), "ui/sound_off_icon");
}

TEST_F(WhackAMole, TheBackKeyGoesHomeFromTheStartMenuAndFromTheGameOverMenu) {
  for (bool afterAPlay : {false, true}) {
    enter();
    if (afterAPlay) {
      play();
      pressBack();
      ASSERT_TRUE(menuShown("GameOverMenu"));
      // A frame passes between the two presses, so the second one is a press of its own that meets
      // the game over menu.
      game.step(1);
    }
    pressBack();
    game.step(1);
    EXPECT_EQ(game.world().activeSceneIndex(), 1) << afterAPlay;
  }
}

// ---- the game's own rules

TEST_F(WhackAMole, ABombTappedWithThreeLivesEndsThePlayAtOnceWithTheScoreSoFar) {
  enter();
  play();
  // The mole earns the single point that is paid below. Without it a payout of 0 could not be told
  // from a lost score.
  raise(0, "Mole");
  tapFigure(0);
  raise(4, "Bomb");
  tapFigure(4);
  EXPECT_FALSE(WhackAMoleMain::gameOn);
  EXPECT_EQ(label("lifesDisplay"), "0");
  EXPECT_EQ(coinsEarned(), 1);
}

TEST_F(WhackAMole, ACarrotTappedWithOneLifeLeftEndsThePlayShowingZeroLives) {
  enter();
  play();
  // With one life left the carrot takes the count from 1 to 0, which ends the play.
  WhackAMoleMain::lifes = 1;
  raise(2, "Carrot");
  tapFigure(2);
  EXPECT_FALSE(WhackAMoleMain::gameOn);
  EXPECT_EQ(label("lifesDisplay"), "0");
  EXPECT_TRUE(menuShown("GameOverMenu"));
}

TEST_F(WhackAMole, OnlyAMoleThatSinksUntappedCostsALife) {
  enter();
  play();
  // The repeating draw is stopped, since a drawn mole sinking untapped during the runs below would
  // take a life of its own and spoil the count.
  main().cancelInvoke("GenerateMoles");
  // Each figure stays up for 0.1 s, so the 1.5 s run leaves time for it to sink fully and for any
  // life to be taken.
  raise(0, "Carrot", 0.1f);
  raise(1, "Bomb", 0.1f);
  game.run(1.5f, 1.f / 60);
  EXPECT_EQ(WhackAMoleMain::lifes, 3);
  raise(2, "Mole", 0.1f);
  game.run(1.5f, 1.f / 60);
  EXPECT_EQ(WhackAMoleMain::lifes, 2);
  EXPECT_EQ(label("lifesDisplay"), "2");
  EXPECT_FALSE(figure(2).isActive);
}

TEST_F(WhackAMole, TwoQuickTapsOnOneMoleScoreOnceAndItSinksFromWhereItWas) {
  enter();
  play();
  MoleScript& f = figure(3);
  // raise() is not used here because it waits until the figure is up. At speed 2, 20 frames of
  // 1/60 s (a third of a second) leave the mole still rising.
  f.ActivateMole(60, 2);
  f.gameObject().setName("Mole");
  game.step(20, 1.f / 60);  // part of the way up
  ASSERT_FALSE(f.isUp);
  const float heightWhenTapped = f.transform().localPosition().y;
  tapFigure(3);
  tapFigure(3);
  EXPECT_EQ(WhackAMoleMain::totalPoints, 1);
  EXPECT_LT(f.transform().localPosition().y, heightWhenTapped) << "sinking, not rising";
  // Still above its starting height, so it sinks gradually and does not jump back into the hole.
  EXPECT_GT(f.transform().localPosition().y, f.startPos.y);
}

// With 4 holes, 3 out: whatever is drawn, the one free figure rises and the attempts stop at 4.
TEST_F(WhackAMole, WithFourHolesAndThreeOutADrawRaisesTheFreeOneAndStopsAfterFourAttempts) {
  enter();
  play();
  main().cancelInvoke("GenerateMoles");
  main().moles.resize(4);
  bool drewTwo = false;
  for (int round = 0; round < 30; ++round) {
    // Every figure is put down first, including one raised by the previous round. Exactly three
    // are then out again, and figure 3 is the only free one.
    for (size_t i = 0; i < 4; ++i) figure(i).DectivateMole();
    for (size_t i = 0; i < 3; ++i) figure(i).ActivateMole(60, 1);
    main().GenerateMoles();
    // The number wanted is drawn at random, so the flag gathers over 30 rounds whether two were
    // ever asked for. That is the case where only the limit on attempts can end the search, as
    // just one figure is free.
    drewTwo |= main().noOfMolesToAcvt == 2;
    EXPECT_EQ(main().loopCtrl, 4);
    EXPECT_TRUE(figure(0).isActive && figure(1).isActive && figure(2).isActive);
  }
  EXPECT_TRUE(drewTwo);
}

TEST_F(WhackAMole, EverySpeedUpRaisesTheSpeedsToTheirCapsWhileTheTimeUpStaysNearItsStart) {
  enter();
  play();
  // This frame fixes the frame time that IncreaseSpeed reads. The speeds gain 10/60, so the lowest
  // goes from 1 to about 1.167, and the times up lose 5/60, so the shortest goes from 0.5 to about
  // 0.417.
  game.step(1, 1.f / 60);
  main().IncreaseSpeed();  // the frame time of that frame, 1/60 s
  EXPECT_NEAR(main().minSpeed, 1 + 10.f / 60, 1e-4f);
  EXPECT_NEAR(main().maxSpeed, 1.5f + 10.f / 60, 1e-4f);
  EXPECT_NEAR(main().minLife, 0.5f - 5.f / 60, 1e-4f);
  EXPECT_NEAR(main().maxLife, 2.5f - 5.f / 60, 1e-4f);
  // No frame runs between these calls, so the frame time stays 1/60 s. Uncapped, 31 gains of 1/6
  // would bring the speeds to about 6.17 and 6.67, well past 3 and 5, while a time up that kept
  // shrinking would fall below zero.
  for (int i = 0; i < 30; ++i) main().IncreaseSpeed();
  EXPECT_EQ(main().minSpeed, 3);
  EXPECT_EQ(main().maxSpeed, 5);
  EXPECT_NEAR(main().minLife, 0.5f - 5.f / 60, 1e-4f) << "the time up does not keep shrinking";
}

}  // namespace
}  // namespace minigames_test
