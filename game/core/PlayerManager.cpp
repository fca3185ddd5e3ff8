#include "game/core/PlayerManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Loading.h"
#include "game/base/Managers.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/Stroksi.h"
#include "game/needs/WCManager.h"
#include "game/base/RoomView.h"

namespace game {
namespace {

constexpr const char* kEpochKey = "timeOnSaveEpoch";
// The largest day-clock value: the 31st at 23:59:59.
constexpr int kLastClockValue = 31 * 86400 + 86399;

// The stored epoch is a string of decimal digits (an int pref cannot hold it).
std::optional<int64_t> parseEpoch(const std::string& text) {
  int64_t seconds = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
  return seconds;
}

}  // namespace

bool PlayerManager::onToilet() const { return wc && wc->numberTwo; }

void PlayerManager::Startup() {
  engine::GameObject& self = gameObject();
  play = self.getComponent<PlayManager>();
  eat = self.getComponent<EatManager>();
  wc = self.getComponent<WCManager>();
  sleep = self.getComponent<SleepManager>();
  stroka = self.getComponent<Stroksi>();
  AutoLoadPlayerData();
  for (NeedMeter* meter : meters()) {
    if (!meter) continue;
    meter->showOnBar();
    meter->SetPercentageText();
  }
  // A pet asleep outside the bedroom waits out of sight.
  const RoomView* room = Managers::roomView();
  if (!isAwake && room && !(room->BedRoom && room->BedRoom->activeInHierarchy()))
    if (engine::GameObject* pet = character()) pet->transform().setPosition(room->PausePosition);
  status_ = ManagerStatus::Started;
  AutoLoadPlayerData();
}

void PlayerManager::AutoSavePlayerData() {
  engine::Prefs& prefs = engine::Prefs::active();
  prefs.setInt("timeOnSave", _timeOnSave);
  if (_timeOnSaveEpoch) prefs.setString(kEpochKey, std::to_string(*_timeOnSaveEpoch));
  if (play) prefs.setFloat("playValue", play->value);
  if (eat) prefs.setFloat("eatValue", eat->value);
  if (wc) prefs.setFloat("wcValue", wc->value);
  if (sleep) prefs.setFloat("sleepValue", sleep->value);
  prefs.setInt("isAwake", isAwake ? 1 : 0);
  prefs.save();
}

void PlayerManager::AutoLoadPlayerData() {
  const engine::Prefs& prefs = engine::Prefs::active();
  _timeOnSave = prefs.getIntInRange("timeOnSave", 0, 0, kLastClockValue);
  _timeOnSaveEpoch.reset();
  _gameTimeOnSave.reset();  // the stored needs are those of the stamp; all of the time since is away
  if (prefs.hasKey(kEpochKey)) {
    _timeOnSaveEpoch = parseEpoch(prefs.getString(kEpochKey));
    if (!_timeOnSaveEpoch)
      engine::Log::warning(std::string("Ignoring a damaged \"") + kEpochKey + "\"; the time away is measured by the day clock");
  }
  loadMeter(play, "playValue");
  loadMeter(eat, "eatValue");
  loadMeter(wc, "wcValue");
  loadMeter(sleep, "sleepValue");
  if (sleep) sleep->showOnBar();
  isAwake = prefs.getInt("isAwake") == 1;
}

// A meter never leaves 0..100; a stored value outside (another program's, or an old save's) is
// brought back, in the store too, with one log line.
void PlayerManager::loadMeter(NeedMeter* meter, const std::string& key) {
  if (!meter) return;
  engine::Prefs& prefs = engine::Prefs::active();
  const float stored = prefs.getFloat(key);
  meter->value = engine::cs::clamp(stored, 0.f, 100.f);
  if (meter->value == stored) return;
  engine::Log::warning("Stored " + key + " " + engine::cs::formatGeneral(stored) + " is outside 0..100; using " +
                       engine::cs::formatGeneral(meter->value));
  prefs.setFloat(key, meter->value);
}

void PlayerManager::Init() {
  if (engine::Prefs::active().hasKey("firstLaunch"))
    applyTimeAway();
  else
    startAsNewPet();
  // Each call starts its meter's routine unless that one already runs.
  if (play) play->DecPlayValue();
  if (eat) eat->DecEatValue();
  if (wc) wc->DecWCValue();
  if (sleep) sleep->IncDecSleepValue();
}

void PlayerManager::applyTimeAway() {
  const int32_t now = DateTimeNowInSec();
  _timeOnAwake = now;
  _timePassed = secondsAway(now);
  for (NeedMeter* meter : meters()) {
    if (!meter) continue;
    const float delta = _timePassed / meter->decSpeed;
    // A sleeping pet rests at the rate an awake one tires.
    const bool resting = meter == sleep && !isAwake;
    meter->value = engine::cs::clamp(resting ? meter->value + delta : meter->value - delta, 0.f, 100.f);
    meter->showOnBar();
  }
}

void PlayerManager::startAsNewPet() {
  for (NeedMeter* meter : meters())
    if (meter) meter->value = 50;
  const RoomView* room = Managers::roomView();
  engine::GameObject* pet = character();
  if (room && pet) pet->transform().setPosition(room->CharacterLivingRoomPostion);
  isAwake = true;
}

// The epoch measures across months; the day clock is the fallback for saves made before
// it was stored. A clock that went backwards gives no time away.
float PlayerManager::secondsAway(int32_t now) const {
  const int64_t away = _timeOnSaveEpoch ? engine::Clock::active().epochSeconds() - *_timeOnSaveEpoch
                                        : int64_t(now) - _timeOnSave;
  // The clock counts whole seconds, so does the time the house ran.
  const int64_t ran = _gameTimeOnSave ? std::llround(time().time() - *_gameTimeOnSave) : 0;
  return float(std::max<int64_t>(0, away - ran));
}

void PlayerManager::DeInit() {
  stampSaveTime();
  AutoSavePlayerData();
}

void PlayerManager::stampSaveTime() {
  _timeOnSave = DateTimeNowInSec();
  _timeOnSaveEpoch = engine::Clock::active().epochSeconds();
  _gameTimeOnSave = time().time();
}

int32_t PlayerManager::DateTimeNowInSec() {
  const engine::LocalDateTime now = engine::Clock::active().now();
  return now.day * 86400 + now.hour * 3600 + now.minute * 60 + now.second;
}

engine::Routine PlayerManager::Waith(float Time) {
  co_await engine::wait::seconds(Time);
  if (Loading::isFocus1) {
    AutoLoadPlayerData();
    Init();
  }
}

engine::Routine PlayerManager::InitCo(float) {
  co_await engine::wait::seconds(0.1f);
  Init();
}

engine::Routine PlayerManager::DeInitCo(float) {
  co_await engine::wait::seconds(0);
  engine::Log::info("CoRutina");
  DeInit();
}

engine::Routine PlayerManager::WaithLoad(float time) {
  for (NeedMeter* meter : meters())
    if (meter) meter->showOnBar();
  co_await engine::wait::seconds(time);
  for (NeedMeter* meter : meters())
    if (meter) meter->SetPercentageText();
}

void PlayerManager::onEnable() { startRoutine(Waith(0.1f), "Waith"); }

void PlayerManager::onDisable() { DeInit(); }

void PlayerManager::onFocus(bool focused) {
  if (focused)
    Init();
  else
    DeInit();
}

std::array<NeedMeter*, 4> PlayerManager::meters() const { return {play, eat, wc, sleep}; }

engine::GameObject* PlayerManager::character() const {
  const RoomView* room = Managers::roomView();
  return room ? room->Character : nullptr;
}

}  // namespace game
