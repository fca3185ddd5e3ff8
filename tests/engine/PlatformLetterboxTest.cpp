// The game's shape inside a window of any shape, and a window kept within its screen.
#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::PixelRect;

// Width over height, so 0.5625 describes a shape taller than it is wide.
constexpr float kPortrait = 9.f / 16;

struct FitCase {
  const char* name;
  int width, height;
  float aspect;
  PixelRect game;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, DrawsTheGameWholeAndCentredAtTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  EXPECT_EQ(Letterbox::fit(c.width, c.height, c.aspect), c.game);
}

// In the wide window the height limits the game: 540 * 9 / 16 = 303.75, rounded to 304, and (960 -
// 304) / 2 leaves 328 on the left. In the tall one the width limits it: 540 * 16 / 9 = 960,
// leaving (1200 - 960) / 2 = 120 above. At 1x1 the width of 0.5625 still has to come out as one
// pixel.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"ItsOwnShape", 540, 960, kPortrait, {0, 0, 540, 960}},
                      FitCase{"Wide", 960, 540, kPortrait, {328, 0, 304, 540}},
                      FitCase{"Tall", 540, 1200, kPortrait, {0, 120, 540, 960}},
                      FitCase{"LandscapeGameInATallWindow", 540, 960, 16.f / 9, {0, 328, 540, 304}},
                      FitCase{"OnePixel", 1, 1, kPortrait, {0, 0, 1, 1}},
                      FitCase{"NoOutput", 0, 0, kPortrait, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxShrink, AWindowLargerThanItsScreenShrinksKeepingItsShapeAndASmallerOneStays) {
  int width = 1080, height = 1920;
  // Height is the tighter limit here: 976 * 0.5625 gives a width of 549, well under 1280.
  Letterbox::shrinkToFit(width, height, 1280, 976);
  EXPECT_LE(height, 976);
  EXPECT_LE(width, 1280);
  // The tolerance allows for sides rounded to whole pixels.
  EXPECT_NEAR(float(width) / float(height), kPortrait, 0.01f);

  width = 900, height = 1600;
  Letterbox::shrinkToFit(width, height, 1920, 1032);
  EXPECT_EQ(height, 1032);

  width = 540, height = 960;
  Letterbox::shrinkToFit(width, height, 1920, 1032);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  Letterbox::shrinkToFit(width, height, 0, 0);
  EXPECT_EQ(height, 960) << "unknown bounds change nothing";
}

}  // namespace
