/*
 * Reads are answered from a map in memory, and save() sends just the changed keys to the database.
 * Opening falls through stages: the file itself, a fresh store once a damaged file is moved aside,
 * a read-only view of what can still be read, and last a store in memory. A change first passes
 * refuses(), then lands in values_ and marks its key in dirty_. The marks are dropped after a save
 * unless the commit fails.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/prefs/FileQuarantine.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";

// Not owned; null makes active() use its fallback.
Prefs* current = nullptr;

const char* kindName(size_t index) {
  // Listed in the order of PrefValue's alternatives, since the variant's index picks the name.
  static constexpr const char* kNames[] = {"a whole number", "a number", "text"};
  return index < std::size(kNames) ? kNames[index] : "a value";
}

}  // namespace

Prefs::Prefs(std::unique_ptr<PrefsDatabase> database, std::filesystem::path file,
             std::unordered_map<std::string, PrefValue> values)
    : database_(std::move(database)), file_(std::move(file)), values_(std::move(values)) {}

Prefs::~Prefs() {
  // A store destroyed while active takes itself out, so active() never follows a dangling pointer
  // to it.
  if (current == this) current = nullptr;
}

std::unique_ptr<Prefs> Prefs::openFile(const std::filesystem::path& file) {
  std::error_code error;
  // Absolute, so no file name can be taken for an SQLite URI ("file:...").
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (error) return unavailable(file, error.message());
  try {
    return open(absolute);
  } catch (const SqliteError& failure) {
    // Damage alone leads to moving the file; after any other SQLite failure it stays where it is.
    if (PrefsDatabase::isDamage(failure.code())) return replaceDamaged(absolute, failure.what());
    return unavailable(absolute, failure.what());
  }
}

std::unique_ptr<Prefs> Prefs::inMemory() { return std::unique_ptr<Prefs>(new Prefs(nullptr, {}, {})); }

std::unique_ptr<Prefs> Prefs::open(const std::filesystem::path& file) {
  PrefsDatabase::Values values;
  auto database = PrefsDatabase::open(file, values);
  return std::unique_ptr<Prefs>(new Prefs(std::move(database), file, std::move(values)));
}

std::unique_ptr<Prefs> Prefs::replaceDamaged(const std::filesystem::path& file, const std::string& damage) {
  std::error_code error;
  const std::filesystem::path aside = FileQuarantine::moveAside(file, error);
  if (error)
    return unavailable(file, "the file is damaged (" + damage + ") and could not be moved aside: " +
                                 error.message());
  Log::error("Preference store " + file.string() + " was damaged (" + damage + "); moved it to " +
             aside.string() + " and started with empty preferences");
  std::unique_ptr<Prefs> fresh;
  try {
    fresh = open(file);
  } catch (const SqliteError& failure) {
    fresh = unavailable(file, failure.what());
  }
  // Replaces a notice unavailable() may have set above, so the player learns where the old file
  // went.
  fresh->notice_ = "The saved game could not be read, so a new one has started. The old file is kept as " +
                   aside.string() + ".";
  return fresh;
}

std::unique_ptr<Prefs> Prefs::unavailable(const std::filesystem::path& file, const std::string& why) {
  // A file that can still be read (a read-only folder, a full disk) shows the pet as saved.
  if (std::unique_ptr<Prefs> readable = openReadOnly(file, why)) return readable;
  Log::error("Cannot use preference store " + file.string() + ": " + why +
             "; preferences will not be kept after this run");
  std::unique_ptr<Prefs> memory = inMemory();
  memory->notice_ = "The game cannot be saved (" + why + "), so nothing of this visit can be kept.";
  return memory;
}

std::unique_ptr<Prefs> Prefs::openReadOnly(const std::filesystem::path& file, const std::string& why) {
  std::error_code missing;
  // The error_code overload does not throw: a missing or unreachable file simply counts as not
  // readable.
  if (!std::filesystem::is_regular_file(file, missing)) return nullptr;
  std::optional<PrefsDatabase::Values> values = PrefsDatabase::readOnly(file);
  if (!values) return nullptr;
  Log::error("Cannot write preference store " + file.string() + ": " + why +
             "; showing it as saved, read-only, for this run");
  std::unique_ptr<Prefs> prefs(new Prefs(nullptr, file, std::move(*values)));
  // Without the flag, setters would still change values in memory with no database behind them,
  // and the store would stop showing what was saved.
  prefs->setReadOnly(true);
  prefs->notice_ = "The saved game can be read but not written (" + why +
                   "): your pet is shown as saved, but nothing of this visit can be kept.";
  return prefs;
}

std::filesystem::path Prefs::defaultDirectory(const std::string& folder) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules say to ignore a relative data home.
  if (dataHome && std::filesystem::path(dataHome).is_absolute())
    return std::filesystem::path(dataHome) / folder;
  const char* home = std::getenv("HOME");
  // Without HOME the result is a relative path, .local/share/<folder>.
  return std::filesystem::path(home ? home : "") / ".local" / "share" / folder;
}

std::filesystem::path Prefs::fileIn(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // A failure here is only logged and the path is still returned; openFile() then settles what
  // kind of store can be had.
  if (error) Log::error("Cannot create the preference folder " + directory.string() + ": " + error.message());
  return directory / kFileName;
}

Prefs& Prefs::active() {
  if (current) return *current;
  // Built on first need and kept until the program ends, so values written while no store is
  // active are still there on the next call.
  static const std::unique_ptr<Prefs> fallback = inMemory();
  return *fallback;
}

void Prefs::setActive(Prefs* prefs) { current = prefs; }

int Prefs::getInt(const std::string& key, int def) const { return read(key, def); }

float Prefs::getFloat(const std::string& key, float def) const { return read(key, def); }

std::string Prefs::getString(const std::string& key, std::string def) const {
  return read(key, std::move(def));
}

void Prefs::setInt(const std::string& key, int value) { write(key, value); }

void Prefs::setFloat(const std::string& key, float value) { write(key, value); }

void Prefs::setString(const std::string& key, std::string value) { write(key, std::move(value)); }

bool Prefs::hasKey(const std::string& key) const { return values_.contains(key); }

void Prefs::deleteKey(const std::string& key) {
  if (refuses("delete")) return;
  // A key that was not there needs no change on disk. One that was stays in dirty_ without a
  // value, which commit() reads as a deletion.
  if (values_.erase(key) > 0) dirty_.insert(key);
}

void Prefs::deleteAll() {
  if (refuses("delete")) return;
  values_.clear();
  // Earlier single-key changes no longer matter once the whole table is to be emptied; keys
  // written from here on are marked anew.
  dirty_.clear();
  clearStored_ = true;
}

void Prefs::save() {
  if (refuses("save")) return;
  if (dirty_.empty() && !clearStored_) return;
  if (database_) {
    try {
      commit();
    } catch (const SqliteError& failure) {
      Log::error("Could not save preferences to " + file_.string() + ": " + failure.what() +
                 "; the changes stay pending for the next save");
      return;
    }
  }
  // Reached after a successful commit, or at once for a store without a database, which has
  // nowhere to write.
  dirty_.clear();
  clearStored_ = false;
}

void Prefs::commit() {
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(dirty_.size());
  for (const std::string& key : dirty_) {
    const auto found = values_.find(key);
    // Points into dirty_ and values_ rather than copying, so neither may change until the database
    // call returns. After setInt("a", 1) and deleting a stored "b", the list pairs "a" with its
    // value and "b" with null.
    changes.push_back({&key, found == values_.end() ? nullptr : &found->second});
  }
  database_->commit(clearStored_, changes);
}

// The type must match exactly, with no conversion: a stored whole number 3 read through getFloat()
// gives the default. A missing key gives it too, but without a log line.
template <class T>
T Prefs::read(const std::string& key, T def) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return def;
  if (const T* value = std::get_if<T>(&found->second)) {
    // A NaN or an infinity would stop every sum it enters: it counts as damage.
    if constexpr (std::is_same_v<T, float>) {
      if (!std::isfinite(*value)) {
        logDamageOnce(key, "holds no finite number");
        return def;
      }
    }
    return *value;
  }
  logDamageOnce(key, std::string("holds ") + kindName(found->second.index()) + ", not " +
                         kindName(PrefValue(def).index()));
  return def;
}

// The default goes through the same check as a stored value, so it is expected to lie within
// lo..hi; otherwise a missing key would be logged as damage.
int Prefs::getIntInRange(const std::string& key, int def, int lo, int hi) const {
  const int value = getInt(key, def);
  if (value >= lo && value <= hi) return value;
  logDamageOnce(key, "holds " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return def;
}

void Prefs::logDamageOnce(const std::string& key, const std::string& what) const {
  // insert() reports true only for a key not yet in the set, and nothing empties the set, so a key
  // is logged once per store even if it is later damaged in another way.
  if (damageLogged_.insert(key).second) Log::warning("Preference " + quote(key) + " " + what + "; it reads as its default");
}

void Prefs::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  // Each call allows one new log line for the next refusal.
  refusalLogged_ = false;
  if (!readOnly) return;
  // Only the marks go; values_ keeps the unsaved values, so reads still return them.
  dirty_.clear();
  clearStored_ = false;
}

// Each changing method and save() asks this before touching any state, so a refused change leaves
// no trace in memory either.
bool Prefs::refuses(const char* what) {
  if (!readOnly_) return false;
  if (!refusalLogged_) {
    refusalLogged_ = true;
    Log::warning(std::string("Preferences are read-only for this run; ignoring a ") + what + " and every change after it");
  }
  return true;
}

void Prefs::write(const std::string& key, PrefValue value) {
  if (refuses("write")) return;
  values_.insert_or_assign(key, std::move(value));
  // Marked even when the value is the same as before, so the next save() writes the key again.
  dirty_.insert(key);
}

}  // namespace engine
