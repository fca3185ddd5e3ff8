// The pet's sound player in the real house: its clips, the sounds its operations play, the
// food prompt, the repeat counters and the lock while the pet listens.

#include <cmath>
#include <set>

#include "../RoomTestHouse.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/character/CharacterSoundPlayer.h"
#include "game/character/PetSounds.h"
#include "game/customization/ArrangementManager.h"

namespace rooms_test {
namespace {

using game::CharacterSoundPlayer;
using Clip = CharacterSoundPlayer::Clip;

class PetSounds : public RoomHouse {
protected:
  CharacterSoundPlayer& sounds() const { return *room().Character->getComponent<CharacterSoundPlayer>(); }
  engine::AudioSource& source() const { return *sounds()._audioSrc; }
  engine::Animator& anim() { return game.animator(); }
};

// Root mean square of the first channel, a measure of loudness in which positive and negative
// swings do not cancel out: samples 0.3 and -0.3 give the square root of 0.18 / 2, which is 0.3.
// An empty clip gives 0 rather than a division by zero.
double rms(const engine::AudioClip& clip) {
  double sum = 0;
  for (int64_t i = 0; i < clip.samples(); ++i) sum += double(clip.sample(i, 0)) * clip.sample(i, 0);
  return clip.samples() ? std::sqrt(sum / double(clip.samples())) : 0;
}

TEST_F(PetSounds, EveryClipFieldHoldsAnAudibleSoundOfItsOwn) {
  startHouse();
  std::set<engine::AudioClip::Samples> seen;
  for (const game::PetClip& field : game::petClips()) {
    const Clip& clip = sounds().*field.field;
    ASSERT_TRUE(clip) << field.name;
    EXPECT_GT(clip->length(), 0.05) << field.name;
    EXPECT_GT(rms(*clip), 0.02) << field.name << " is close to silent";
    // The set holds the samples themselves, so two fields with equal sound are caught even when
    // they point to different clip objects.
    EXPECT_TRUE(seen.insert(*clip->data()).second) << field.name << " repeats another clip";
  }
  EXPECT_EQ(source().outputGroup(), game.player().KarakterZvuk->group("Tuk")) << "panels must be able to hush it";
}

struct SoundCase {
  const char* operation;
  Clip CharacterSoundPlayer::*clip;
  float volume;
};

// PlayAnim_1 and PlayAnim_8 share a clip and differ in volume, 1.0 against 0.5, so the clip alone
// does not tell which of them ran.
const SoundCase kSounds[] = {
    {"Patoss", &CharacterSoundPlayer::Patos, 0.2f},        {"Padapocetak", &CharacterSoundPlayer::Pad0, 0.6f},
    {"Pada", &CharacterSoundPlayer::Pad, 0.6f},            {"Padakraj", &CharacterSoundPlayer::Pad2, 0.6f},
    {"Smile", &CharacterSoundPlayer::Smeh, 0.8f},          {"Dancing", &CharacterSoundPlayer::Dancing1, 0.5f},
    {"EmptySound", &CharacterSoundPlayer::Empty, 0.2f},    {"Hii", &CharacterSoundPlayer::Hi, 0.8f},
    {"Jupii", &CharacterSoundPlayer::Jupi, 0.8f},          {"PlayAnim_0", &CharacterSoundPlayer::Anim_0, 0.6f},
    {"PlayAnim_1", &CharacterSoundPlayer::Anim_1, 1.0f},   {"PlayAnim_8", &CharacterSoundPlayer::Anim_1, 0.5f},
    {"PlayAnim_tegovi", &CharacterSoundPlayer::Tegovi, 0.1f}, {"Tezii", &CharacterSoundPlayer::Tezi, 0.5f},
    {"PlayAnim_2", &CharacterSoundPlayer::Anim_2, 0.5f},   {"PlayAnim_3", &CharacterSoundPlayer::Anim_3, 0.5f},
    {"PlayAnim_4", &CharacterSoundPlayer::Anim_4, 0.5f},   {"PlayAnim_5", &CharacterSoundPlayer::Anim_5, 0.8f},
    {"PlayAnim_5_2", &CharacterSoundPlayer::Anim_5_2, 0.5f}, {"PlayAnim_5_3", &CharacterSoundPlayer::Anim_5_3, 0.5f},
    {"PlayAnim_6", &CharacterSoundPlayer::Anim_6, 0.8f},   {"Punchh", &CharacterSoundPlayer::Punch, 0.8f},
    {"PlayAnim_10", &CharacterSoundPlayer::Anim_10, 0.5f}, {"PlayAnim_12", &CharacterSoundPlayer::Anim_12, 0.5f},
    {"PlayAnim_13", &CharacterSoundPlayer::Anim_13, 0.5f}, {"PlayAnim_14", &CharacterSoundPlayer::Anim_14, 0.5f},
    {"PlayAnim_16", &CharacterSoundPlayer::Anim_16, 0.5f}, {"PlayAnim_17", &CharacterSoundPlayer::Anim_17, 0.5f},
    {"PlayAnim_18_2", &CharacterSoundPlayer::Anim_18_2, 0.5f}, {"PlayAnim_19", &CharacterSoundPlayer::Anim19, 0.5f},
    {"PlayAnim_24", &CharacterSoundPlayer::Anim24, 0.5f},  {"PlayAnim_36", &CharacterSoundPlayer::Anim36, 0.5f},
    {"ToiletFlush", &CharacterSoundPlayer::ToiletFlush1, 0.5f},
};

TEST_F(PetSounds, EachSoundOperationStartsItsClipAtItsVolumeCuttingOffTheLastOne) {
  startHouse();
  EXPECT_EQ(source().volume(), 0.f) << "silent until the first sound";
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.operation);
    // Leaves another clip and a volume of 0.8 on the source, so a case passes only if its
    // operation sets its own. For the Hii row itself both are already the expected ones.
    sounds().Hii();
    // Called by name, the way animation events reach it, so a missing registration fails here.
    ASSERT_TRUE(sounds().call(c.operation));
    EXPECT_EQ(source().clip(), sounds().*c.clip);
    EXPECT_FLOAT_EQ(source().volume(), c.volume);
    EXPECT_TRUE(source().isPlaying());
  }
  // The table covers just some of the numbers from 19 to 36; the rest must at least exist as
  // operations.
  for (int n = 19; n <= 36; ++n) EXPECT_TRUE(sounds().operations().find("PlayAnim_" + std::to_string(n))) << n;
}

TEST_F(PetSounds, TheGreetingIsSilentBehindTheMiniGamePanelAndTheEightStaysAtHalf) {
  startHouse();
  // The panel flag turns the volume to 0 while the clip is still set. PlayAnim_8 uses the same
  // clip but ignores the flag, so it must not be routed through PlayAnim_1's volume.
  game::MiniGames::OpenMiniPanel = true;
  sounds().PlayAnim_1();
  EXPECT_EQ(source().clip(), sounds().Anim_1);
  EXPECT_EQ(source().volume(), 0.f);
  sounds().PlayAnim_8();
  EXPECT_EQ(source().clip(), sounds().Anim_1);
  EXPECT_FLOAT_EQ(source().volume(), 0.5f);
}

TEST_F(PetSounds, TheSparkleIsLaidOverTheVoiceWithoutCuttingItOff) {
  startHouse();
  sounds().Smile();
  game.step(3);
  const int64_t before = source().timeSamples();
  sounds().PlayAnim_6_2();
  game.step(1);
  EXPECT_EQ(source().clip(), sounds().Smeh);
  // A restart would put the position back near the beginning. The volume does change, from the
  // laugh's 0.8 to 0.5, because both sounds go through one source.
  EXPECT_GT(source().timeSamples(), before) << "the laugh plays on";
  EXPECT_FLOAT_EQ(source().volume(), 0.5f);
}

TEST_F(PetSounds, DrinkingAlternatesTheGulpAndTheSlurpStartingWithTheGulp) {
  startHouse();
  for (const Clip* expected : {&sounds().Drink, &sounds().Anim_17, &sounds().Drink}) {
    sounds().PlayDrink();
    EXPECT_EQ(source().clip(), *expected);
  }
  sounds().PlayAnim_18_2();
  EXPECT_FALSE(source().loop());
}

TEST_F(PetSounds, TheHushIsOnlySilentOutsideTheWcWhileThePetDoesNotNeedTheToilet) {
  startHouse({.wc = 60});
  struct Case {
    float wc;
    bool inWc;
    float volume;
  };
  // At 20 the pet needs the toilet and the sound is heard even outside the WC; at 20.5 it is muted
  // outside but not inside. The pair 20 and 20.5 pins the limit as inclusive.
  for (const Case& c : {Case{20, false, 0.7f}, Case{20.5f, false, 0}, Case{20.5f, true, 0.7f}, Case{5, true, 0.7f}}) {
    wc().value = c.wc;
    room().WC->setActive(c.inWc);
    sounds().UTULIMUZIKU();
    EXPECT_EQ(source().clip(), sounds().Empty);
    EXPECT_FLOAT_EQ(source().volume(), c.volume) << c.wc << (c.inWc ? " in the WC" : " elsewhere");
  }
}

TEST_F(PetSounds, TheFoodPromptShowsOnlyToTheHungryPetAndGoesASecondLater) {
  startHouse();
  ASSERT_TRUE(sounds().food);
  sounds().food->setActive(true);
  sounds().foodenter();  // in "1_Idle"
  EXPECT_TRUE(shown(sounds().food)) << "not shown by this call, only hidden later";
  // Twenty-one steps of 0.05 seconds, just past the one-second delay.
  game.run(1.05f, 0.05f);
  EXPECT_FALSE(shown(sounds().food));

  // Play is followed by a step so that the new state is current when foodenter reads it.
  anim().Play("Hangry Iddle");
  game.step(1);
  sounds().foodenter();
  EXPECT_TRUE(shown(sounds().food));
  game.run(1.05f, 0.05f);
  EXPECT_FALSE(shown(sounds().food));

  wc().numberTwo = true;
  anim().Play("Hangry Iddle");
  game.step(1);
  sounds().foodenter();
  // The prompt was already hidden after the earlier call, so this shows that the new call did not
  // bring it up.
  EXPECT_FALSE(shown(sounds().food)) << "not while on the toilet";
}

TEST_F(PetSounds, TheRepeatCountersFeedTheStateMachineAndAlwaysSendThePetBack) {
  startHouse();
  const auto count = [&](void (CharacterSoundPlayer::*op)()) {
    // No frame runs between the calls, so without this a send-back set by one call would be read
    // again in the next.
    anim().ResetTrigger("Vrati");
    (sounds().*op)();
    return std::pair{anim().GetInteger("brojacanim"), anim().GetBool("Vrati")};
  };
  using P = std::pair<int, bool>;
  // The counter goes 1, 2 and on the third call back to 0 with the trigger set; BrojacZaTri below
  // does so on the fourth.
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaDve), (P{1, false}));
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaDve), (P{2, false}));
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaDve), (P{0, true}));
  for (int expected : {1, 2, 3}) EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaTri), (P{expected, false}));
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaTri), (P{0, true}));

  count(&CharacterSoundPlayer::BrojacZaTri);
  count(&CharacterSoundPlayer::BrojacZaTri);
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaDve), (P{0, true})) << "left at 2 by the other counter";
  // Both counters share Brojac. A value of 3 is beyond BrojacZaDve's mark of 2, so a test for
  // equality alone would keep counting and never send the pet back.
  sounds().Brojac = 3;
  EXPECT_EQ(count(&CharacterSoundPlayer::BrojacZaDve), (P{0, true})) << "past the mark still sends it back";

  for (int expected : {1, 0, 1}) {
    sounds().Stomakdve();
    EXPECT_EQ(anim().GetInteger("brojacanim"), expected);
  }
}

TEST_F(PetSounds, ListeningLocksTheHouseAndTheEndPutsBackWhatTheRoomAllows) {
  startHouse();
  game::RoomManager& r = room();
  ASSERT_TRUE(r.Prekidac);
  sounds().Slusaprica();
  EXPECT_TRUE(r.speaktalk);
  for (engine::Button* b : {r.Prekidac, r.PlayButton, r.SleepButton, r.WcButton, r.EatButton})
    EXPECT_FALSE(b->interactable());
  sounds().Neslusaprica();
  EXPECT_FALSE(r.speaktalk);
  EXPECT_TRUE(r.Prekidac->interactable());
  EXPECT_FALSE(r.PlayButton->interactable()) << "the living room's own button stays off";
  for (engine::Button* b : {r.SleepButton, r.WcButton, r.EatButton}) EXPECT_TRUE(b->interactable());
}

TEST_F(PetSounds, TheEndOfListeningOnTheToiletKeepsThePetThere) {
  startHouse({.wc = 25});
  room().goToWC();
  ASSERT_TRUE(wc().numberTwo);
  sounds().Slusaprica();
  sounds().Neslusaprica();
  // numberTwo was set on entering the WC, so the end of listening must not hand these four buttons
  // back as it does elsewhere.
  for (engine::Button* b : {room().PlayButton, room().SleepButton, room().WcButton, room().EatButton})
    EXPECT_FALSE(b->interactable());
}

TEST_F(PetSounds, TurnOfPutsOutTheFireAndTheStars) {
  startHouse();
  ASSERT_TRUE(sounds().EfekatVatra && sounds().EfekatZvezdice);
  // Both effects are switched on first, since they may be hidden already and the check would then
  // prove nothing.
  sounds().EfekatVatra->setActive(true);
  sounds().EfekatZvezdice->setActive(true);
  sounds().TurnOf();
  EXPECT_FALSE(shown(sounds().EfekatVatra));
  EXPECT_FALSE(shown(sounds().EfekatZvezdice));
}

}  // namespace
}  // namespace rooms_test
