#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PictureDiskCache.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/CheckedCacheFile.h"
#include "engine/resources/UserCacheFolder.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

const std::filesystem::path kHalves = std::filesystem::path(PC_FIXTURES_DIR) / "render/art/halves.svg";

void expectSamePicture(const RasterImage& got, const RasterImage& want) {
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
  EXPECT_EQ(got.rgba, want.rgba);
  EXPECT_EQ(got.bounds.x, want.bounds.x);
  EXPECT_EQ(got.bounds.width, want.bounds.width);
  EXPECT_EQ(got.scale, want.scale);
}

// A copy of the fixture the test may change, a cache folder, and the pictures as a fresh
// rasteriser without any cache draws them.
class PictureCacheFixture : public ::testing::Test {
protected:
  PictureCacheFixture() {
    Log::clear();
    Log::setEcho(false);
    art.copyFrom(kHalves, "halves.svg");
  }
  std::filesystem::path svg() const { return art.path() / "halves.svg"; }
  std::filesystem::path folder() const { return cache.path() / "pictures"; }
  // A new run: nothing in memory, the same folder on disk.
  std::unique_ptr<SvgRasterizer> run() const {
    auto rasterizer = std::make_unique<SvgRasterizer>();
    rasterizer->useDiskCache(folder());
    return rasterizer;
  }
  static RasterImage fresh(const std::filesystem::path& file, const char* element, float scale) {
    SvgRasterizer uncached;
    return *uncached.rasterize(file, element, scale);
  }
  std::vector<std::filesystem::path> files(const char* suffix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
      if (entry.path().extension() == suffix) found.push_back(entry.path());
    return found;
  }

  support::TempDir art, cache;
};

TEST_F(PictureCacheFixture, ALaterRunReadsThePicturesBackWithoutParsingTheFile) {
  const auto first = run();
  ASSERT_TRUE(first->bounds(svg(), "badge"));
  ASSERT_TRUE(first->rasterize(svg(), "badge", 2));
  ASSERT_TRUE(first->rasterize(svg(), "", 0.5f));
  EXPECT_EQ(first->parsedFiles(), 1u);
  EXPECT_EQ(files(".pixels").size(), 2u);

  const auto later = run();
  EXPECT_EQ(later->bounds(svg(), "badge")->width, first->bounds(svg(), "badge")->width);
  expectSamePicture(*later->rasterize(svg(), "badge", 2), fresh(svg(), "badge", 2));
  expectSamePicture(*later->rasterize(svg(), "", 0.5f), fresh(svg(), "", 0.5f));
  EXPECT_EQ(later->parsedFiles(), 0u) << "everything came from the disk";
  EXPECT_TRUE(Log::lines().empty());

  // Another scale is drawn, from the one parse of the file.
  ASSERT_TRUE(later->rasterize(svg(), "badge", 1));
  later->clear();
  ASSERT_TRUE(later->rasterize(svg(), "whisker", 3));
  EXPECT_EQ(later->parsedFiles(), 1u);
}

// Whatever happened to a stored picture, a later run draws it again, shows what a fresh
// rasterise shows, and stores it sound for the run after.
TEST_F(PictureCacheFixture, ADamagedOrForeignPictureFileIsDrawnAgainAndReplaced) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& picture, const std::filesystem::path& other)> spoil;
  };
  const Case cases[] = {
      {"a pixel changed",
       [](const auto& picture, const auto&) {
         std::string bytes = support::readBytes(picture);
         bytes[bytes.size() / 2] ^= 0x40;
         support::writeBytes(picture, bytes);
       }},
      {"cut short", [](const auto& picture, const auto&) { std::filesystem::resize_file(picture, 100); }},
      {"grown", [](const auto& picture, const auto&) { support::writeBytes(picture, support::readBytes(picture) + "x"); }},
      {"another picture's file under its name",
       [](const auto& picture, const auto& other) {
         std::filesystem::copy_file(other, picture, std::filesystem::copy_options::overwrite_existing);
       }},
      {"empty", [](const auto& picture, const auto&) { support::writeBytes(picture, ""); }},
      {"a folder instead of a file",
       [](const auto& picture, const auto&) {
         std::filesystem::remove(picture);
         std::filesystem::create_directory(picture);
       }},
  };
  const RasterImage want = fresh(svg(), "badge", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder());
    run()->rasterize(svg(), "badge", 2);
    const std::filesystem::path picture = files(".pixels").at(0);
    run()->rasterize(svg(), "whisker", 2);
    std::filesystem::path other;
    for (const auto& file : files(".pixels"))
      if (file != picture) other = file;
    c.spoil(picture, other);

    const auto later = run();
    expectSamePicture(*later->rasterize(svg(), "badge", 2), want);
    EXPECT_EQ(later->parsedFiles(), 1u) << "drawn again, not read";
    if (std::filesystem::is_directory(picture)) continue;  // nothing of ours can go there
    const auto after = run();
    expectSamePicture(*after->rasterize(svg(), "badge", 2), want);
    EXPECT_EQ(after->parsedFiles(), 0u) << "stored again";
  }
}

// A changed picture has other bytes, so what was stored for the old one is never shown.
TEST_F(PictureCacheFixture, AChangedPictureIsDrawnAfreshNotReadFromTheOldOne) {
  run()->rasterize(svg(), "badge", 1);
  std::string text = support::readBytes(svg());
  text.replace(text.find("#00ff00"), 7, "#ff00ff");
  support::writeBytes(svg(), text);

  const auto later = run();
  const auto image = later->rasterize(svg(), "badge", 1);
  expectSamePicture(*image, fresh(svg(), "badge", 1));
  EXPECT_EQ(later->parsedFiles(), 1u);
  const size_t centre = (size_t(image->height / 2) * size_t(image->width) + size_t(image->width / 2)) * 4;
  EXPECT_EQ(image->rgba[centre], 255) << "magenta now";
  EXPECT_EQ(image->rgba[centre + 1], 0);
}

// Extents found are kept; a missing element is looked for, and reported, on every run.
TEST_F(PictureCacheFixture, AMissingElementIsReportedOnEveryRun) {
  for (int i = 0; i < 2; ++i) {
    Log::clear();
    EXPECT_FALSE(run()->bounds(svg(), "nosuch"));
    EXPECT_TRUE(Log::contains("no element")) << "run " << i;
  }
}

// A start reads ahead what the last start asked for first. Joined at its first question (the
// extent below), it has read everything: with the kept pixels gone from the disk afterwards,
// the pictures still come back unparsed and the same as drawn.
TEST_F(PictureCacheFixture, AStartTakesTheLastStartsFirstPicturesReadAhead) {
  {
    const auto first = run();
    first->readAheadFirstPictures(art.path());
    first->rasterize(svg(), "badge", 2);
    first->rasterize(svg(), "", 0.5f);
    first->keepFirstPictures();
    first->rasterize(svg(), "whisker", 3);  // asked after the first frame: not on the list
  }
  const auto later = run();
  later->readAheadFirstPictures(art.path());
  ASSERT_TRUE(later->bounds(svg(), "badge"));
  for (const auto& picture : files(".pixels")) std::filesystem::remove(picture);
  expectSamePicture(*later->rasterize(svg(), "badge", 2), fresh(svg(), "badge", 2));
  expectSamePicture(*later->rasterize(svg(), "", 0.5f), fresh(svg(), "", 0.5f));
  EXPECT_EQ(later->parsedFiles(), 0u) << "both were read ahead";
  expectSamePicture(*later->rasterize(svg(), "whisker", 3), fresh(svg(), "whisker", 3));
  EXPECT_EQ(later->parsedFiles(), 1u) << "what was not listed is drawn";
  EXPECT_TRUE(Log::lines().empty());
}

// Whatever is wrong with the list, the start asks as it would without one, shows the same
// pictures, and the list is written sound again for the next start.
TEST_F(PictureCacheFixture, ABrokenOrForeignListFallsBackToThePlainWay) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& list, const std::filesystem::path& svg)> spoil;
    bool listUsedAfter;
  };
  const Case cases[] = {
      {"no list", [](const auto& list, const auto&) { std::filesystem::remove(list); }, true},
      {"a byte changed",
       [](const auto& list, const auto&) {
         std::string bytes = support::readBytes(list);
         bytes[bytes.size() - 3] ^= 0x21;
         support::writeBytes(list, bytes);
       },
       true},
      {"cut short", [](const auto& list, const auto&) { std::filesystem::resize_file(list, 10); }, true},
      {"its file changed since",
       [](const auto&, const auto& svg) {
         std::string text = support::readBytes(svg);
         text.replace(text.find("#00ff00"), 7, "#ff00ff");
         support::writeBytes(svg, text);
       },
       true},
      // The list names files of the game's own assets only.
      {"a file outside the assets", [](const auto&, const auto&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder());
    art.copyFrom(kHalves, "halves.svg");
    const auto assets = c.listUsedAfter ? art.path() : cache.path();
    {
      const auto first = run();
      first->readAheadFirstPictures(assets);
      first->rasterize(svg(), "badge", 2);
      first->keepFirstPictures();
    }
    c.spoil(files(".asked").at(0), svg());
    const RasterImage want = fresh(svg(), "badge", 2);
    for (int start = 0; start < 2; ++start) {
      const auto later = run();
      later->readAheadFirstPictures(assets);
      ASSERT_TRUE(later->bounds(svg(), "badge"));
      for (const auto& picture : files(".pixels")) std::filesystem::remove(picture);
      expectSamePicture(*later->rasterize(svg(), "badge", 2), want);
      const bool readAhead = start == 1 && c.listUsedAfter;
      EXPECT_EQ(later->parsedFiles(), readAhead ? 0u : 1u) << "start " << start;
      later->keepFirstPictures();
    }
  }
}

TEST(UserCacheFolder, FollowsTheXdgRules) {
  struct Case {
    const char* cacheHome;
    const char* home;
    std::optional<std::filesystem::path> want;
  };
  const Case cases[] = {
      {"/var/cache/me", "/home/me", "/var/cache/me/pocket-critter"},
      {"relative/cache", "/home/me", "/home/me/.cache/pocket-critter"},
      {nullptr, "/home/me", "/home/me/.cache/pocket-critter"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "relative-home", std::nullopt},
  };
  const char* savedCache = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string keptCache = savedCache ? savedCache : "", keptHome = savedHome ? savedHome : "";
  const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  for (const Case& c : cases) {
    set("XDG_CACHE_HOME", c.cacheHome);
    set("HOME", c.home);
    EXPECT_EQ(userCacheFolder("pocket-critter"), c.want) << (c.cacheHome ? c.cacheHome : "-");
  }
  set("XDG_CACHE_HOME", savedCache ? keptCache.c_str() : nullptr);
  set("HOME", savedHome ? keptHome.c_str() : nullptr);
}

// A key is only ever a file name made from its fingerprint: no key reaches outside the folder.
TEST(CheckedCacheFile, AKeyNeverNamesAPathOutsideTheFolder) {
  support::TempDir folder;
  for (const char* key : {"../../etc/passwd", "/absolute", "a/b/c", ""}) {
    const auto file = CheckedCacheFile::fileFor(folder.path(), key, ".x");
    EXPECT_EQ(file.parent_path(), folder.path()) << key;
    ASSERT_TRUE(CheckedCacheFile::write(folder.path(), key, ".x", {1, 2, 3})) << key;
    EXPECT_EQ(CheckedCacheFile::read(folder.path(), key, ".x", 16), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(CheckedCacheFile::read(folder.path(), key, ".x", 2)) << "larger than allowed";
  }
}

}  // namespace
