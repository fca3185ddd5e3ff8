#pragma once
// The game on a store file of its own in a fresh folder, for tests of what reaches the disk and
// of what the next run of the app finds there.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "HeadlessGame.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace support {

class SavedGame {
public:
  // `before` may leave a file in the folder first, as an earlier run or the player would have.
  explicit SavedGame(const std::function<void(const std::filesystem::path& file)>& before = {}) {
    if (before) before(file_);
    open();
  }
  ~SavedGame() { close(); }
  SavedGame(const SavedGame&) = delete;
  SavedGame& operator=(const SavedGame&) = delete;

  HeadlessGame& game() { return *game_; }
  engine::Prefs& store() { return *store_; }
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& folder() const { return dir_.path(); }

  // The file as another reader sees it now: only what has been flushed.
  std::unique_ptr<engine::Prefs> onDisk() const { return engine::Prefs::openFile(file_); }

  // The app closes (the game first, then its store) and starts again on the same file.
  HeadlessGame& nextRun() {
    close();
    open();
    return *game_;
  }
  // The app closes and stays closed.
  void close() {
    game_.reset();
    store_.reset();
  }

private:
  void open() {
    store_ = engine::Prefs::openFile(file_);
    game_.emplace(store_.get());
  }

  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
  std::unique_ptr<engine::Prefs> store_;
  std::optional<HeadlessGame> game_;
};

}  // namespace support
