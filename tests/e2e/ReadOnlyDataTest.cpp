// The real program on a data folder it may read but not write: the pet comes as it was saved,
// the title screen says that nothing of this visit can be kept, and the file stays byte for
// byte as it was. Root writes into any folder, so as root the game runs as the user nobody
// through setpriv (util-linux, on every Debian); where that cannot be done the test says why.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool succeeds(const std::string& command) {
  const int status = std::system((command + " > /dev/null 2>&1").c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What to put before the game's command so that it cannot write a read-only folder, or why
// there is no such thing here.
bool readOnlyRunner(std::string& prefix, std::string& why) {
  if (geteuid() != 0) return true;
  if (!succeeds("command -v setpriv")) {
    why = "running as root and no setpriv to run the game as another user: root writes into any folder";
    return false;
  }
  if (!succeeds(kAsNobody + std::string("test -x ") + quoted(PC_GAME_BINARY))) {
    why = "the user nobody cannot run the game binary (a folder above it is closed to other users)";
    return false;
  }
  prefix = kAsNobody;
  return true;
}

}  // namespace

TEST(ReadOnlyData, AStoreThatCannotBeWrittenOpensAsSavedWithANoticeAndStaysAsItWas) {
  std::string prefix, why;
  if (!readOnlyRunner(prefix, why)) GTEST_SKIP() << why;
  support::TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path file = engine::Prefs::fileIn(data);
  {
    auto store = engine::Prefs::openFile(file);
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 777);
    store->setInt("level", 3);
    store->save();
  }
  dir.write("visit.txt",
            "expect shown SaveNotice\n"
            "expect log showing it as saved, read-only\n"
            "click NoticeOk\n"
            "expect hidden SaveNotice\n"
            "click ButtonClick\n"
            "wait 30\n"
            "expect pref coins 777\n");
  const std::string before = contentsOf(file);
  using fs::perms;
  fs::permissions(dir.path(), perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                  perms::others_exec);
  fs::permissions(dir.path() / "visit.txt", perms::owner_read | perms::owner_write | perms::others_read);
  fs::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
  fs::permissions(data, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                            perms::others_read | perms::others_exec);

  const fs::path log = dir.path() / "run.log";
  const std::string command = prefix + quoted(PC_GAME_BINARY) + " --headless --data-dir " + quoted(data) +
                              " --script " + quoted(dir.path() / "visit.txt") + " > " + quoted(log) + " 2>&1";
  const int status = std::system(command.c_str());
  fs::permissions(data, perms::owner_all);
  const std::string out = contentsOf(log);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("coins 777, level 3"), std::string::npos) << "the pet as saved:\n" << out;
  EXPECT_EQ(contentsOf(file), before) << "the store was written";
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data)) ++entries;
  EXPECT_EQ(entries, 1u) << "no journal or new store beside the saved one";
}
