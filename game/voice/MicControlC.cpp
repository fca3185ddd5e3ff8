#include "game/voice/MicControlC.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

// The stored switch is applied before anything in the house makes a sound.
void MicControlC::onCreate() {
  if (mixer) world().system<engine::AudioEngine>().setMasterGroup(&mixer->master());
  if (!isSoundOn) return;
  isSoundOn->setIsOnWithoutNotify(engine::Prefs::active().getInt(kStoreKey, 0) == 1);
  ToogleSound();
}

// The mini-games keep switches of their own.
void MicControlC::onDestroy() {
  if (mixer) world().system<engine::AudioEngine>().setMasterGroup(nullptr);
}

void MicControlC::ToogleSound() {
  if (!isSoundOn || !mixer) return;
  const bool silent = isSoundOn->isOn();
  mixer->setFloat("MasterVolume", silent ? kSilentDb : kSoundDb);
  engine::Log::info(silent ? "test1" : "test");
  if (icon) icon->setSprite(silent ? silentLook : soundLook);
  engine::Prefs::active().setInt(kStoreKey, silent ? 1 : 0);
  engine::Prefs::active().save();
}

}  // namespace game
