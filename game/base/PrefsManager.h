#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"

namespace game {

// The first manager started: the way booleans are stored, and the flush of the store
// when the app goes to the background.
class PrefsManager : public engine::Component, public IGameManager {
public:
  static constexpr int StorageFalse = 0;
  static constexpr int StorageTrue = 1;

  ManagerStatus status() const override { return status_; }
  void Startup() override;

  // Writes 1 or 0; the flush waits for the next SavePrefs.
  static void SetBool(const std::string& key, bool value);
  // True exactly when the key holds 1; a missing key reads as false.
  static bool GetBool(const std::string& key);
  // A missing key reads as defaultValue; any stored value but 1 reads as false.
  static bool GetBool(const std::string& key, bool defaultValue);
  void SavePrefs();

  void onFocus(bool focused) override;

  ENGINE_OPERATIONS(PrefsManager, ENGINE_OP(SavePrefs))

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
