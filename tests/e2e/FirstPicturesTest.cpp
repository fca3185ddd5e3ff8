// A later start reads the start screen's kept pictures on the background thread while the
// window opens: its first frame must be the one a start reading them itself shows.
#include <gtest/gtest.h>

#include <optional>

#include "GameWindow.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempDir.h"

namespace {

// The start screen's first frame in a new window, as a start of a new process: nothing in
// memory, the pictures kept in `cache`.
e2e::Frame firstFrame(const std::filesystem::path& cache, bool readAhead) {
  auto& rasterizer = engine::SvgRasterizer::shared();
  rasterizer.reset();
  rasterizer.useDiskCache(cache);
  if (readAhead) rasterizer.readAheadFirstPictures(engine::Resources::assetRoot());
  engine::Random::seedShared(7);
  e2e::GameWindow window;
  if (!window.ok()) return {};
  window.world().loadScene(0);
  e2e::Frame frame = window.draw();
  rasterizer.keepFirstPictures();
  return frame;
}

TEST(FirstPictures, TheStartScreensFirstFrameIsTheSameWithItsPicturesReadAhead) {
  support::TempDir cache;
  const e2e::Frame drawn = firstFrame(cache.path(), true);  // nothing kept yet: drawn, then listed
  if (drawn.empty()) GTEST_SKIP() << "SDL video cannot start here";
  const e2e::Frame readItself = firstFrame(cache.path(), false);
  const e2e::Frame readAhead = firstFrame(cache.path(), true);
  EXPECT_EQ(engine::SvgRasterizer::shared().parsedFiles(), 0u) << "every picture came from the cache";
  ASSERT_EQ(readAhead.width, readItself.width);
  ASSERT_EQ(readAhead.height, readItself.height);
  EXPECT_TRUE(readAhead.rgba == readItself.rgba) << "the same first frame";
  EXPECT_TRUE(drawn.rgba == readItself.rgba);

  engine::SvgRasterizer::shared().useDiskCache(std::nullopt);
  engine::SvgRasterizer::shared().reset();
}

}  // namespace
