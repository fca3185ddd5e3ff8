// The sound icon: silences the whole house, shows it, and is remembered across starts.
#include "TalkBackTestHouse.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/Toggle.h"
#include "game/voice/MicControlC.h"

namespace voice_test {
namespace {

float masterDb(support::HeadlessGame& game) {
  // If getFloat does not fill db, 1234 comes back, an odd value that makes the failure easy to
  // spot.
  float db = 1234;
  game.player().KarakterZvuk->getFloat("MasterVolume", db);
  return db;
}

std::string soundLook(engine::GameObject& volume) { return volume.getComponent<engine::Image>()->sprite(); }

TEST_F(TalkBackHouse, TheSoundIconSilencesEverySoundAndShowsItsOffLook) {
  startHouse();
  engine::AudioEngine& audio = game.world().system<engine::AudioEngine>();
  EXPECT_FLOAT_EQ(masterDb(game), game::MicControlC::kSoundDb);
  EXPECT_EQ(soundLook(object("Volume")), "ui/sound_icon");
  // Taken while the sound is on, as the measure for the silenced gain.
  const float before = audio.masterGain(nullptr);

  game.click("Volume");
  EXPECT_FLOAT_EQ(masterDb(game), game::MicControlC::kSilentDb);
  EXPECT_EQ(soundLook(object("Volume")), "ui/sound_off_icon");
  // A thousandth of the gain is a drop of 60 dB. Comparing with the earlier gain avoids asking for
  // an exact zero.
  EXPECT_LT(audio.masterGain(nullptr), before * 1e-3f) << "the clicks and every other sound go quiet";
  // The store holds 1 for silent and 0 for sound.
  EXPECT_EQ(game.prefs().getInt(game::MicControlC::kStoreKey), 1);

  game.click("Volume");
  EXPECT_FLOAT_EQ(masterDb(game), game::MicControlC::kSoundDb);
  EXPECT_EQ(soundLook(object("Volume")), "ui/sound_icon");
  EXPECT_EQ(game.prefs().getInt(game::MicControlC::kStoreKey), 0);
}

TEST_F(TalkBackHouse, ASilencedHouseStartsSilentWithTheOffLook) {
  // Written before the house starts, as an earlier run would have left it, because the start
  // applies the stored value.
  game.prefs().setInt(game::MicControlC::kStoreKey, 1);
  startHouse();
  EXPECT_FLOAT_EQ(masterDb(game), game::MicControlC::kSilentDb);
  EXPECT_EQ(soundLook(object("Volume")), "ui/sound_off_icon");
  // The toggle counts as on when the house is silent. It has to agree with the stored value, so
  // that the next click brings the sound back.
  EXPECT_TRUE(object("Volume").getComponent<engine::Toggle>()->isOn());
}

}  // namespace
}  // namespace voice_test
