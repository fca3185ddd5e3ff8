#include "game/minigames/MiniGameFrame.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Managers.h"
#include "game/data/CoinManager.h"
#include "game/plugin/Ads.h"

namespace game {

namespace {
constexpr const char* kCoinsKey = "coins";

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}
bool shown(const engine::GameObject* object) { return object && object->activeSelf(); }

// The registry's coin manager outlives the house, so a game scene pays through it; a game
// scene reached without any house before it raises the stored balance, which the house reads.
void addCoins(int32_t coins) {
  if (CoinManager* coin = Managers::Coin()) {
    coin->earn(coins, CoinRule::GamePayout);
    return;
  }
  engine::Prefs& prefs = engine::Prefs::active();
  prefs.setInt(kCoinsKey, engine::cs::wrapAdd(prefs.getInt(kCoinsKey, 0), coins));
}
}  // namespace

bool MiniGameFrame::soundOn() const { return engine::Prefs::active().getInt(settings_.soundKey, 0) != 1; }

void MiniGameFrame::setUpSound() {
  const bool on = soundOn();
  if (asrc) {
    if (on) {
      asrc->play();
    } else {
      asrc->stop();
      asrc->setMute(true);
    }
  }
  showSwitch(on);
}

void MiniGameFrame::showSwitch(bool on) {
  for (engine::Image* image : {musicImage, gameOverMusicImage})
    if (image) image->setSprite(on ? musicOnSprite : musicOffSprite);
  setShown(paligasi, on);
}

// Switched off during a visit only the music stops: asrc is not muted, so later effects sound.
void MiniGameFrame::MusicOnOff() {
  engine::Prefs& prefs = engine::Prefs::active();
  const bool turnOn = prefs.getInt(settings_.soundKey, 0) == 1;
  if (asrc) {
    if (turnOn) {
      asrc->setMute(false);
      asrc->play();
    } else {
      asrc->stop();
    }
  }
  showSwitch(turnOn);
  prefs.setInt(settings_.soundKey, turnOn ? 0 : 1);
  prefs.save();
}

void MiniGameFrame::showStartMenu() {
  setShown(startMenu, true);
  setShown(gameMenu, false);
  setShown(gameOverMenu, false);
}

void MiniGameFrame::beginPlay() {
  setShown(startMenu, false);
  setShown(gameMenu, true);
  setShown(gameOverMenu, false);
  playing_ = true;
  payable_ = false;
}

// A play pays once, however many ways it ends (a late timer, the back key, a bomb).
void MiniGameFrame::payOut() {
  if (!playing_) return;
  playing_ = false;
  paid_ = payScore();
  if (paid_ != 0) addCoins(paid_);
  payable_ = true;
  setShown(gameOverMenu, true);
  setShown(startMenu, false);
  if (gameOverScoreDisplay) gameOverScoreDisplay->setText(std::to_string(paid_));
  setShown(watchVideoButton, Ads::IHaveWW);
}

void MiniGameFrame::WatchVideo() { Ads::DisplayVideo(settings_.videoName); }

// The video of the last game over pays its score once more and starts a new play at once.
void MiniGameFrame::RewardPlayer() {
  if (!payable_) {
    engine::Log::warning(std::string("Mini-game: '") + settings_.videoName + "' ended with no payout to double");
    return;
  }
  payable_ = false;
  if (paid_ != 0) addCoins(paid_);
  if (gameOverScoreDisplay) gameOverScoreDisplay->setText(std::to_string(int64_t(paid_) * 2));
  engine::Prefs::active().save();
  StartGame();
}

void MiniGameFrame::GoHome() {
  world().loadScene(kHomeScene);
  homeClick();
}

void MiniGameFrame::playEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!asrc || !clip) return;
  asrc->setClip(clip);
  asrc->setVolume(1);
  asrc->play();
}

void MiniGameFrame::onUpdate() {
  updatePlay();
  handleBackKey();
}

void MiniGameFrame::handleBackKey() {
  if (!world().system<engine::Input>().back().down) return;
  if (shown(gameOverMenu) || shown(startMenu))
    GoHome();
  else if (shown(gameMenu))
    GameOver();
}

}  // namespace game
