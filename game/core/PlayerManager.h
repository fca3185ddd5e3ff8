#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/base/PlayerView.h"

namespace engine {
class Animator;
class AudioMixer;
class GameObject;
}  // namespace engine

namespace game {

class EatManager;
class NeedMeter;
class PlayManager;
class SleepManager;
class Stroksi;
class WCManager;

// The pet's lasting state: the four needs, awake or asleep, and when it was last saved.
// Loads it when the house starts, saves it whenever the house is left or the app goes to
// the background, and lowers the needs for the time the game was away.
class PlayerManager : public engine::Component, public IGameManager, public PlayerView {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override;
  bool onToilet() const override;

  engine::GameObject* eatCollider = nullptr;
  PlayManager* play = nullptr;
  EatManager* eat = nullptr;
  WCManager* wc = nullptr;
  SleepManager* sleep = nullptr;
  Stroksi* stroka = nullptr;
  int32_t _timeOnAwake = 0;
  // Day of the month, hour, minute and second of the last save, as one number.
  int32_t _timeOnSave = 0;
  float _timePassed = 0;
  // The same save in seconds since the epoch, which also measures across months.
  std::optional<int64_t> _timeOnSaveEpoch;
  // The house's own time at this run's last stamp: while the window is in the background or
  // minimised the house runs on and its meters take their points, so coming back counts only
  // the time it did not run. None when the stamp came from the store.
  std::optional<double> _gameTimeOnSave;

  // Stores the last stamped save time (not the current one) and the four needs, then flushes.
  void AutoSavePlayerData();
  void AutoLoadPlayerData();

  // After `Time` seconds, reloads and applies the time away once a loader has run.
  engine::Routine Waith(float Time);
  // Init 0.1 s later, whatever Time says.
  engine::Routine InitCo(float Time);
  // Stamps and saves on the next frame, whatever Time says.
  engine::Routine DeInitCo(float Time);
  // Bars at once, captions `time` seconds later.
  engine::Routine WaithLoad(float time);

  void onEnable() override;
  void onDisable() override;
  void onFocus(bool focused) override;

  ENGINE_OPERATIONS(PlayerManager, ENGINE_OP(AutoSavePlayerData), ENGINE_OP(AutoLoadPlayerData))

private:
  void Init();
  void DeInit();
  static int32_t DateTimeNowInSec();

  void applyTimeAway();
  void startAsNewPet();
  float secondsAway(int32_t now) const;
  void stampSaveTime();
  std::array<NeedMeter*, 4> meters() const;
  static void loadMeter(NeedMeter* meter, const std::string& key);
  engine::GameObject* character() const;

  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
