// The plugin's callbacks with any string, each as the bridge delivers it, with no house loaded:
// a known reward is paid or refused, anything else logged.
#include <string>

#include "FuzzInput.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/plugin/Ads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string argument(fuzz::text(data + 1, size - 1));
  engine::World world;
  auto& ads = world.createObject(game::Ads::kObjectName).addComponent<game::Ads>();
  switch (data[0] % 3) {
    case 0: ads.SetVideoTrue(argument); break;
    case 1: ads.VideoEndedGood(argument); break;
    default: ads.NoExitPanelAd(argument); break;
  }
  world.tick(0.02f);
  game::Ads::resetStatics();
  return 0;
}
