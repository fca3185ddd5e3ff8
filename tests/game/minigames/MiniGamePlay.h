#pragma once
// A house to leave for a mini-game, as a player does: the house is started (a pet saved just
// now), the advert bridge's object is made, and the game's scene is loaded in its place.
#include <string>

#include "../RoomTestHouse.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGameFrame.h"
#include "game/plugin/PluginScenes.h"

namespace minigames_test {

class MiniGamePlay : public rooms_test::RoomHouse {
protected:
  MiniGamePlay() { engine::Random::seedShared(kSeed); }
  ~MiniGamePlay() override { engine::Screen::reset(); }

  static constexpr uint64_t kSeed = 1515;

  // The house first (so coins and time away go the whole way), then the game.
  void enterGame(int scene, bool landscape = false) {
    startHouse();
    game::scenes::buildAdsObject(game.world());
    game.step(1);
    coinsBefore = game.prefs().getInt("coins", 0);
    game.world().loadScene(scene);
    game.step(1);
    if (landscape) engine::Screen::set(engine::Screen::kDefaultHeight, engine::Screen::kDefaultWidth);
    game.step(1);
  }
  int coinsEarned() const { return game.prefs().getInt("coins", 0) - coinsBefore; }
  void videoEnded(const std::string& reward) {
    game.world().postCallback(game::Ads::kObjectName, "VideoEndedGood", reward);
    game.step(1);
  }
  bool menuShown(const char* name) const { return shown(game.world().findAny(name)); }

  int coinsBefore = 0;
};

}  // namespace minigames_test
