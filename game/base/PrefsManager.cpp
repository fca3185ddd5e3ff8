/*
 * Stores booleans as the integers 1 and 0 in the active engine prefs, and saves that store when
 * the app loses focus.
 */
#include "game/base/PrefsManager.h"

#include "engine/prefs/Prefs.h"

namespace game {

void PrefsManager::Startup() { status_ = ManagerStatus::Started; }

void PrefsManager::SetBool(const std::string& key, bool value) {
  engine::Prefs::active().setInt(key, value ? StorageTrue : StorageFalse);
}

bool PrefsManager::GetBool(const std::string& key) { return engine::Prefs::active().getInt(key) == StorageTrue; }

bool PrefsManager::GetBool(const std::string& key, bool defaultValue) {
  // With defaultValue true, a missing key yields 1 and so true, while a stored 2 yields false.
  return engine::Prefs::active().getInt(key, defaultValue ? StorageTrue : StorageFalse) == StorageTrue;
}

void PrefsManager::SavePrefs() { engine::Prefs::active().save(); }

void PrefsManager::onFocus(bool focused) {
  if (!focused) SavePrefs();
}

}  // namespace game
