#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/prefs/PrefValue.h"

namespace engine {

class PrefsDatabase;

// Typed values by key. Writes land in memory at once; save() commits every change since the
// last save in one transaction, so a crash loses at most the unsaved writes.
// A key holds one type: writing another type replaces it, reading another type gives the default.
class Prefs {
public:
  // A store kept in `file`. A damaged file, or some other program's database, is moved aside
  // as it was (and logged) and a fresh store starts; when the file cannot be used at all, the
  // store lives in memory only.
  static std::unique_ptr<Prefs> openFile(const std::filesystem::path& file);
  // A store that never touches a disk.
  static std::unique_ptr<Prefs> inMemory();

  // $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>; the app names the folder.
  static std::filesystem::path defaultDirectory(const std::string& folder);
  // The store file in `directory`, which is created when missing.
  static std::filesystem::path fileIn(const std::filesystem::path& directory);

  // The store game code reads from; an in-memory one until a store is set.
  static Prefs& active();
  // The store must outlive its time as the active one; nullptr returns to the in-memory one.
  static void setActive(Prefs* prefs);

  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int getInt(const std::string& key, int def = 0) const;
  // A whole number the caller will compute with: a stored value outside lo..hi is damage, logged
  // once, and reads as `def`.
  int getIntInRange(const std::string& key, int def, int lo, int hi) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, std::string def = "") const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, std::string value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // On failure the changes stay pending for the next save, and the failure is logged.
  void save();

  // A read-only store ignores every later write, delete and save (the first one refused is
  // logged once) and drops the writes not yet saved, so nothing of this run reaches the file.
  // Reads go on answering what is in memory.
  void setReadOnly(bool readOnly);
  bool isReadOnly() const { return readOnly_; }

  // What the player should be told about this store, in their words, or nothing: the old file
  // set aside (and where), a store that can be read but not written, or no store at all.
  const std::string& notice() const { return notice_; }

private:
  Prefs(std::unique_ptr<PrefsDatabase> database, std::filesystem::path file,
        std::unordered_map<std::string, PrefValue> values);
  static std::unique_ptr<Prefs> open(const std::filesystem::path& file);
  static std::unique_ptr<Prefs> replaceDamaged(const std::filesystem::path& file, const std::string& damage);
  static std::unique_ptr<Prefs> openReadOnly(const std::filesystem::path& file, const std::string& why);
  static std::unique_ptr<Prefs> unavailable(const std::filesystem::path& file, const std::string& why);
  void commit();
  template <class T>
  T read(const std::string& key, T def) const;
  void logDamageOnce(const std::string& key, const std::string& what) const;
  void write(const std::string& key, PrefValue value);
  // True (after logging the first refusal) when the store refuses changes.
  bool refuses(const char* what);

  std::unique_ptr<PrefsDatabase> database_;
  std::filesystem::path file_;
  std::unordered_map<std::string, PrefValue> values_;
  std::unordered_set<std::string> dirty_;
  // deleteAll() since the last save: the stored table is emptied before the dirty keys land.
  bool clearStored_ = false;
  bool readOnly_ = false;
  std::string notice_;
  bool refusalLogged_ = false;
  // Keys already reported as holding a damaged value, so a reader called every frame logs once.
  mutable std::unordered_set<std::string> damageLogged_;
};

}  // namespace engine
