/*
 * Checks how engine assets are looked up by path: which paths are refused, how templates,
 * textures, materials and texts are found, cached and forgotten, and how picture sizes are read
 * from SVG and PNG bytes. The asset store is static and shared by the whole program, so the
 * fixture resets it around each test and points it at a folder of prepared files. Lookups report
 * failure by an empty result plus a log line, which is why the tests read the log next to the
 * return value. The path and image size checks work on plain strings and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/ImageSize.h"
#include "engine/resources/Resources.h"
#include "support/Probe.h"

using namespace engine;
using probe::journal;
using probe::Probe;

namespace {

const std::filesystem::path kFixtureAssets = std::filesystem::path(PC_FIXTURES_DIR) / "resources";

class ResourcesTest : public ::testing::Test {
protected:
  // The order matters: reset() also drops the asset root, so the root has to be set after it. Log
  // and journal are emptied because tests compare their whole content, such as exactly six lines
  // or none.
  void SetUp() override {
    Resources::reset();
    Resources::setAssetRoot(kFixtureAssets);
    Log::setEcho(false);
    Log::clear();
    journal().clear();
  }
  void TearDown() override { Resources::reset(); }
};

// Template factory: builds the object in the given world and returns a reference to it. The
// probe's label becomes the prefix of its journal entries, as in "box.create".
GameObject& makeBox(World& world) {
  GameObject& box = world.createObject("Box");
  box.addComponent<Probe>("box");
  return box;
}

}  // namespace

TEST(ResourcesPaths, RefusesEscapesAbsolutePathsBackslashesAndNul) {
  struct Case {
    std::string path;
    bool safe;
  };
  // Two dots are refused anywhere, even inside a name such as "a..b", while letters outside ASCII
  // are allowed. The strings with a NUL need an explicit length, or they would end at it:
  // "Textures/apple" is 14 bytes, the NUL 1 and ".svg" 4, which makes 19.
  const Case cases[] = {
      {"Textures/food/apple", true},
      {"Prefabs/items/tv_1", true},
      {"Items.json", true},
      {"Textures/food/café", true},
      {"", false},
      {"..", false},
      {"Textures/../../etc/passwd", false},
      {"Textures/a..b", false},
      {"/etc/passwd", false},
      {"/", false},
      {"Textures\\food", false},
      {"a\\b", false},
      {std::string("Textures/apple\0.svg", 19), false},
      {std::string("\0", 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Resources::isSafePath(c.path), c.safe) << c.path;
}

TEST_F(ResourcesTest, ARefusedPathIsOneEscapedLogLineAndEveryLoadAnswersNone) {
  // Nine bytes: seven for "../save", then a NUL and a newline, both of which the log has to
  // escape.
  const std::string evil("../save\0\n", 9);
  World world;
  Resources::registerTemplate("Prefabs/ok", makeBox);

  EXPECT_EQ(Resources::instantiate(world, evil), nullptr);
  EXPECT_EQ(Resources::loadTexture(evil), nullptr);
  EXPECT_EQ(Resources::material(evil), nullptr);
  EXPECT_EQ(Resources::instantiateMaterial(evil), nullptr);
  EXPECT_EQ(Resources::readText(evil), std::nullopt);
  EXPECT_EQ(Resources::registerTexture(evil, {}), nullptr);

  // The template registered above has a good path and adds no line, so the six lines are those of
  // the six calls with the bad path.
  ASSERT_EQ(Log::lines().size(), 6u) << "one line per refused call";
  for (const LogLine& line : Log::lines()) {
    EXPECT_EQ(line.level, LogLevel::Warning);
    // Control bytes appear as \x and two hex digits, so a newline in a path cannot split the entry
    // in two.
    EXPECT_NE(line.text.find("'../save\\x00\\x0a'"), std::string::npos) << line.text;
  }
  EXPECT_TRUE(world.objects().empty());
}

TEST_F(ResourcesTest, ATemplateWithAnUnsafePathIsNeverRegistered) {
  Resources::registerTemplate("Prefabs/../x", makeBox);
  EXPECT_FALSE(Resources::hasTemplate("Prefabs/../x"));
  EXPECT_TRUE(Log::contains("refused path 'Prefabs/../x'"));
}

TEST_F(ResourcesTest, InstantiatedTemplateHasRunItsCreateHooksOnReturn) {
  World world;
  Resources::registerTemplate("Prefabs/Box", makeBox);

  GameObject* box = Resources::instantiate(world, "Prefabs/Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "Box");
  // No tick has run, so both hooks were called inside instantiate().
  EXPECT_EQ(journal(), (std::vector<std::string>{"box.create", "box.enable"}));

  GameObject* second = Resources::instantiate(world, "Prefabs/Box");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, box) << "every instantiate builds a new object";
}

TEST_F(ResourcesTest, MissingTemplateIsLoggedAndAnswersNone) {
  World world;
  EXPECT_EQ(Resources::instantiate(world, "Prefabs/x"), nullptr);
  EXPECT_TRUE(Log::contains("Resources: no template at 'Prefabs/x'"));
  EXPECT_TRUE(world.objects().empty());
}

TEST_F(ResourcesTest, TextureResolvesToTheArtFolderWithItsDeclaredSize) {
  struct Case {
    const char* path;
    const char* file;
    int width, height;
  };
  // Callers name a texture without folder prefix or extension; the lookup adds "art/" and finds
  // the .svg or .png file.
  const Case cases[] = {
      {"Textures/food/apple", "art/Textures/food/apple.svg", 128, 96},
      {"Textures/food/pear", "art/Textures/food/pear.svg", 200, 300},  // relative size: the viewBox
      {"Textures/ui/badge", "art/Textures/ui/badge.png", 3, 2},
      {"Textures/ui/both", "art/Textures/ui/both.svg", 10, 10},  // the SVG wins over a PNG
  };
  for (const Case& c : cases) {
    auto texture = Resources::loadTexture(c.path);
    ASSERT_NE(texture, nullptr) << c.path;
    EXPECT_EQ(texture->path, c.path);
    EXPECT_EQ(texture->file, kFixtureAssets / c.file);
    EXPECT_EQ(texture->width, c.width) << c.path;
    EXPECT_EQ(texture->height, c.height) << c.path;
  }
  EXPECT_EQ(Resources::loadTexture("Textures/food/apple")->name, "apple");
  // An empty log shows that none of these sizes fell back to the warning for an unreadable size.
  EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ResourcesTest, TextureIsCachedPerPath) {
  auto first = Resources::loadTexture("Textures/food/apple");
  EXPECT_EQ(Resources::loadTexture("Textures/food/apple"), first);
  EXPECT_NE(Resources::loadTexture("Textures/food/pear"), first);
}

TEST_F(ResourcesTest, MissingTextureIsLoggedAndAnswersNone) {
  EXPECT_EQ(Resources::loadTexture("Textures/food/unknown"), nullptr);
  EXPECT_TRUE(Log::contains("Resources: no texture at 'Textures/food/unknown'"));
  EXPECT_EQ(Resources::loadTexture("Textures/food"), nullptr) << "a folder is no picture";
}

TEST_F(ResourcesTest, TextureWithoutAReadableSizeLoadsWithSizeZeroAndAWarning) {
  // An unreadable size is no failed load: callers get a texture and must cope with a width and
  // height of 0.
  auto texture = Resources::loadTexture("Textures/ui/broken");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 0);
  EXPECT_EQ(texture->height, 0);
  EXPECT_TRUE(Log::contains("'Textures/ui/broken' does not tell its size"));
}

TEST_F(ResourcesTest, RegisteredTextureIsWhatLaterLoadsGet) {
  Texture generated;
  generated.width = 1;
  generated.height = 1;
  generated.pixels = {255, 0, 0, 255};
  // The fixture folder has a file for this path too, so the test shows that a registered texture
  // takes precedence over the file. Its single pixel takes four bytes, and its file path stays
  // empty.
  auto registered = Resources::registerTexture("Textures/food/apple", generated);

  auto loaded = Resources::loadTexture("Textures/food/apple");
  EXPECT_EQ(loaded, registered);
  EXPECT_EQ(loaded->name, "apple");
  EXPECT_TRUE(loaded->file.empty());
  EXPECT_EQ(loaded->pixels.size(), 4u);
}

TEST_F(ResourcesTest, MaterialIsSharedByNameAndAnInstanceIsACopy) {
  // Nothing registered this name: the first request makes a white material without a texture, and
  // later requests get that same one.
  auto back = Resources::material("BackStandard");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, "BackStandard");
  EXPECT_EQ(back->color, Color::white());
  EXPECT_EQ(back->mainTexture, nullptr);

  back->color = Color(0.5f, 0.25f, 1.f);
  back->mainTextureOffset = {0.5f, 0};
  EXPECT_EQ(Resources::material("BackStandard"), back);
  EXPECT_NE(Resources::material("Potions"), back);

  // The copy is taken from the shared material as it is now, with the changes made above, and not
  // from the defaults. Painting the copy black afterwards must leave the shared colour alone.
  auto own = Resources::instantiateMaterial("BackStandard");
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, back);
  EXPECT_EQ(own->color, back->color);
  EXPECT_EQ(own->mainTextureOffset, back->mainTextureOffset);
  own->color = Color::black();
  EXPECT_EQ(Resources::material("BackStandard")->color, Color(0.5f, 0.25f, 1.f));
}

TEST_F(ResourcesTest, ResetForgetsMaterialsTemplatesAndTextures) {
  auto before = Resources::material("Eyes");
  Resources::registerTemplate("Prefabs/Box", makeBox);
  Resources::registerTexture("Textures/made", {});
  Resources::reset();
  EXPECT_NE(Resources::material("Eyes"), before);
  EXPECT_FALSE(Resources::hasTemplate("Prefabs/Box"));
  EXPECT_EQ(Resources::loadTexture("Textures/made"), nullptr);
  EXPECT_NE(Resources::assetRoot(), kFixtureAssets);
}

TEST_F(ResourcesTest, ReadTextGivesTheFileUnderTheAssetRoot) {
  // The text comes back unchanged, with its final newline.
  EXPECT_EQ(Resources::readText("texts/hello.json"), "{\"greeting\": \"hello\"}\n");

  EXPECT_EQ(Resources::readText("texts/missing.json"), std::nullopt);
  EXPECT_TRUE(Log::contains("Resources: no text asset at 'texts/missing.json'"));
  EXPECT_EQ(Resources::readText("texts"), std::nullopt) << "a folder is no text";
}

TEST(ResourcesImageSize, SvgRootSizeComesFromPixelLengthsElseTheViewBox) {
  struct Case {
    const char* svg;
    std::optional<std::pair<int, int>> size;
  };
  // Fractions round to the nearest pixel, so 64.6 gives 65 and 31.5 gives 32. A length in em is no
  // pixel length, so the last two viewBox numbers are used instead: "-4 -4 40 30" gives 40 by 30.
  // Neither stroke-width nor the svgx tag may be mistaken for the real thing, and a ">" inside
  // quotes does not close the tag.
  const Case cases[] = {
      {R"(<svg width="64" height="32">)", std::pair{64, 32}},
      {R"(<svg width='64.6px' height='31.5'>)", std::pair{65, 32}},
      {R"(<svg height="10" stroke-width="2" width="20" viewBox="0 0 1 1">)", std::pair{20, 10}},
      {R"(<svg width="5em" height="5em" viewBox="-4 -4 40 30">)", std::pair{40, 30}},
      {R"(<svg data-x="a>b" viewBox="0 0 7 9">)", std::pair{7, 9}},
      {"<svgx width=\"1\" height=\"1\"/><svg\nviewBox=\"0 0 3 4\">", std::pair{3, 4}},
      {R"(<svg width="64">)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg viewBox="0 0 abc">)", std::nullopt},
      {R"(<svg width="64" height="32")", std::nullopt},  // tag never closed
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto size = svgSize(c.svg);
    // Stops the test on a mismatch, so that c.size surely holds a value where it is dereferenced
    // below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.svg;
    }
  }
}

TEST(ResourcesImageSize, PngSizeNeedsTheSignatureAndAHeaderChunk) {
  // The shortest input that tells a size: 8 signature bytes, 4 of chunk length, 4 of chunk type,
  // then width and height as 4 bytes each, highest byte first. 00 00 01 00 is 256 and 00 00 00 20
  // is 32. The length is passed because the literal contains NULs.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x20", 24);
  auto size = pngSize(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 256);
  EXPECT_EQ(size->height, 32);

  // Twenty bytes end right after the width, so the height is absent.
  EXPECT_FALSE(pngSize(png.substr(0, 20))) << "cut short";
  std::string notPng = png;
  notPng[1] = 'X';
  EXPECT_FALSE(pngSize(notPng));
  std::string huge = png;
  // Byte 16 is the highest of the width, which becomes 0x7f000100, or 2130706688. That still fits
  // a signed 32-bit int, so it is refused for its size and not for its sign.
  huge[16] = '\x7f';
  EXPECT_FALSE(pngSize(huge)) << "a size no game picture has";
}
