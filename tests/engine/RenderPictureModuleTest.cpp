#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/PictureModule.h"
#include "engine/render/SvgRasterizer.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

const std::filesystem::path kHalves = std::filesystem::path(PC_FIXTURES_DIR) / "render/art/halves.svg";

// An earlier run of the game, in a process of its own: it draws the pictures (loading the
// module there, not here) and keeps them in `folder`.
bool drawInAnotherProcess(const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    SvgRasterizer earlier;
    earlier.useDiskCache(folder);
    const bool drawn = earlier.rasterize(kHalves, "whisker", 2) && earlier.rasterize(kHalves, "", 1);
    _exit(drawn ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Kept pictures come back without the module; the first picture that must be drawn loads it,
// and what it draws is what the earlier run drew.
TEST(PictureModule, APictureDrawnAfterTheModuleLoadsLateEqualsOneDrawnBefore) {
  if (PictureModule::loaded()) GTEST_SKIP() << "needs a process of its own, as ctest runs every case";
  support::TempDir cache;
  ASSERT_TRUE(drawInAnotherProcess(cache.path()));
  ASSERT_FALSE(PictureModule::loaded());

  SvgRasterizer kept;
  kept.useDiskCache(cache.path());
  const auto whisker = kept.rasterize(kHalves, "whisker", 2);
  const auto whole = kept.rasterize(kHalves, "", 1);
  ASSERT_TRUE(whisker && whole);
  EXPECT_TRUE(kept.bounds(kHalves, "whisker"));
  // Pixels let go after an upload come back from the disk too.
  ASSERT_TRUE(kept.dropPixels(*whisker));
  EXPECT_FALSE(kept.pixels(*whisker).rgba.empty());
  EXPECT_EQ(kept.parsedFiles(), 0u);
  EXPECT_FALSE(PictureModule::loaded()) << "nothing had to be drawn";

  SvgRasterizer drawing;
  for (const auto& [element, scale, before] : {std::tuple{"whisker", 2.f, whisker}, std::tuple{"", 1.f, whole}}) {
    SCOPED_TRACE(element);
    const auto now = drawing.rasterize(kHalves, element, scale);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->width, before->width);
    EXPECT_EQ(now->height, before->height);
    EXPECT_EQ(now->bounds, before->bounds);
    EXPECT_EQ(now->rgba, before->rgba);
  }
  EXPECT_TRUE(PictureModule::loaded());
}

// A run with nothing kept will draw every picture: the module loads beside the start.
TEST(PictureModule, AnEmptyCacheFolderStartsLoadingTheModuleAtOnce) {
  if (PictureModule::loaded()) GTEST_SKIP() << "needs a process of its own, as ctest runs every case";
  support::TempDir cache;
  SvgRasterizer first;
  first.useDiskCache(cache.path() / "pictures");
  for (int i = 0; i < 1000 && !PictureModule::loaded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(PictureModule::loaded());
  EXPECT_TRUE(first.rasterize(kHalves, "badge", 1));
}

// A module that is not where it should be, or a file that is not one, is told with every place
// looked in; the build tree lays the module out where an installed program finds it.
TEST(PictureModule, AMissingOrForeignModuleIsReportedWithWhereItWasLookedFor) {
  support::TempDir dir;
  dir.write("libengine_pictures.so", "not a library");
  std::string why;
  EXPECT_EQ(PictureModule::load({dir.path() / "none.so", dir.path() / "libengine_pictures.so"}, why), nullptr);
  EXPECT_NE(why.find("none.so: no such file"), std::string::npos) << why;
  EXPECT_NE(why.find("libengine_pictures.so: "), std::string::npos) << why;

  const auto candidates = PictureModule::candidates();
  ASSERT_FALSE(candidates.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(candidates.front())) << candidates.front();
  EXPECT_NE(PictureModule::load({candidates.front()}, why), nullptr) << why;
}
