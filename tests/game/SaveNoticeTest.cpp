// The title screen tells the player when the saved game could not be used as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "support/HeadlessGame.h"
#include "support/SavedGame.h"

namespace {

// findAny also returns objects that are switched off, which both tests need: the notice has to be
// found before its hidden state can be checked.
engine::GameObject* notice(support::HeadlessGame& game) { return game.world().findAny("SaveNotice"); }

TEST(SaveNotice, StaysHiddenWhileTheSaveIsFine) {
  support::HeadlessGame game;
  game.load("Start");
  ASSERT_TRUE(notice(game));
  EXPECT_FALSE(notice(game)->activeSelf());
}

TEST(SaveNotice, SaysWhereADamagedSaveWentUntilThePlayerClosesIt) {
  engine::Log::setEcho(false);
  // Plain text takes the place of the preferences database, so the file exists but cannot be read
  // as one.
  support::SavedGame saved([](const std::filesystem::path& file) { std::ofstream(file) << "Remember: feed Bibi at 8.\n"; });
  support::HeadlessGame& game = saved.game();
  game.load("Start");
  ASSERT_TRUE(notice(game) && notice(game)->activeSelf());
  const std::string shown = game.textOf("Message");
  EXPECT_NE(shown.find("a new one has started"), std::string::npos) << shown;
  // Only the front of the new name is compared, since whatever follows the dash is not fixed here.
  EXPECT_NE(shown.find((saved.folder() / "prefs.sqlite3.damaged-").string()), std::string::npos) << shown;

  game.click("NoticeOk");
  EXPECT_FALSE(notice(game)->activeSelf());
}

}  // namespace
