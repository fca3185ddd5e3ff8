#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SdlWindowTest.h"

using namespace engine;

namespace {

// The cache on SDL's software renderer drawing into a surface of our own, so the pixels of a
// text's picture can be read back as SDL draws them.
class TextCacheFixture : public ::testing::Test {
protected:
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, 1200, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    cache = std::make_unique<SdlTextCache>(renderer);
  }
  void TearDown() override {
    cache.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }

  // The coverage of the text's part, row by row, as drawn.
  std::vector<std::uint8_t> coverage(const SdlText& text) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(text.picture.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, text.part.w, text.part.h};
    SDL_RenderCopy(renderer, text.picture.texture, &text.part, &at);
    SDL_SetTextureBlendMode(text.picture.texture, SDL_BLENDMODE_BLEND);
    std::vector<std::uint8_t> alpha;
    for (int y = 0; y < text.part.h; ++y)
      for (int x = 0; x < text.part.w; ++x)
        alpha.push_back(std::uint8_t(
            static_cast<const std::uint32_t*>(target->pixels)[size_t(y) * size_t(target->pitch / 4) + size_t(x)] >> 24));
    return alpha;
  }
  static bool kept(const SdlText& text) {
    int access = 0;
    SDL_QueryTexture(text.picture.texture, nullptr, &access, nullptr, nullptr);
    return access == SDL_TEXTUREACCESS_STREAMING;
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlTextCache> cache;
  const int changing = 0, fresh = 0;  // two owners: addresses only
};

struct SetCase {
  const char* text;
  TextStyle style;
  bool fromGlyphs;  // one line: set again from kept glyphs; else SDL_ttf lays it out itself
};

TEST_F(TextCacheFixture, AChangedTextHasThePixelsSdlTtfGivesTheSameTextNew) {
  const SetCase cases[] = {
      {"0123456789", {37, false, 0, 0}, true},
      {"j(0)jj", {60, true, 0, 0}, true},                  // a glyph reaching left of its pen
      {"  7 ", {37, false, 0, 0}, true},                   // spaces at both ends
      {"Bibi \xC3\xA9t\xC3\xA9", {44, false, 0, 0}, true},  // letters past ASCII
      {"Score: 42", {37, false, 401, 0.5f}, true},          // centred on a wrap width, an odd margin
      {"Score: 42", {37, true, 400, 1}, true},              // right-aligned on one
      {"Score: 42", {37, false, 100, 0}, false},            // broken into two lines
      {"one\ntwo", {20, false, 0, 0}, false},
      {"a\xCC\x81", {30, false, 0, 0}, false},              // a combining mark: shaped
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.text);
    cache->get(&changing, "x", c.style);
    const SdlText& changed = cache->get(&changing, c.text, c.style);
    ASSERT_TRUE(changed);
    EXPECT_EQ(kept(changed), c.fromGlyphs);
    const std::vector<std::uint8_t> got = coverage(changed);
    const SdlText& made = cache->get(&fresh, c.text, c.style);
    ASSERT_TRUE(made);
    EXPECT_FALSE(kept(made)) << "a text shown the first time is SDL_ttf's";
    EXPECT_EQ(changed.part.w, made.part.w);
    EXPECT_EQ(changed.part.h, made.part.h);
    EXPECT_TRUE(got == coverage(made));
    cache->forget(&changing);
    cache->forget(&fresh);
  }
}

TEST_F(TextCacheFixture, AGrowingScoreKeepsItsTextureAndEachChangeIsANewPicture) {
  const TextStyle style{48, true, 0, 0};
  cache->get(&changing, "0", style);
  const SdlText first = cache->get(&changing, "9", style);
  std::uint64_t serial = first.picture.serial;
  for (const char* score : {"10", "11", "100", "7", "", "12"}) {
    SCOPED_TRACE(score);
    const SdlText& now = cache->get(&changing, score, style);
    if (!*score) {
      EXPECT_FALSE(now) << "an empty text shows nothing";
      continue;
    }
    EXPECT_EQ(now.picture.texture, first.picture.texture) << "room for a few more digits";
    EXPECT_GT(now.picture.serial, serial) << "the drawing must see new pixels";
    EXPECT_LE(now.part.w, now.picture.width);
    serial = now.picture.serial;
    EXPECT_TRUE(coverage(now) == coverage(cache->get(&fresh, score, style)));
  }
  EXPECT_EQ(cache->get(&changing, "12", style).picture.serial, serial) << "the same text is not set again";
  // A label growing in size readies no glyph set per size: each new size is SDL_ttf's.
  const TextStyle larger{60, true, 0, 0};
  EXPECT_FALSE(kept(cache->get(&changing, "12", larger)));
  EXPECT_FALSE(kept(cache->get(&changing, "13", {61, true, 0, 0})));
  EXPECT_TRUE(kept(cache->get(&changing, "14", {61, true, 0, 0}))) << "then a change in that size is set from glyphs";
}

// A title drawn as copies (outline, shadow, fill) is set once: labels with the same text and
// style share a picture, which lives while any of them shows it.
TEST_F(TextCacheFixture, LabelsWithTheSameTextAndStyleShareOnePictureWhileAnyShowsIt) {
  const TextStyle style{90, true, 0, 0};
  const int copies[4] = {};
  const SdlText first = cache->get(&copies[0], "Critter", style);
  ASSERT_TRUE(first);
  const std::vector<std::uint8_t> drawn = coverage(first);
  EXPECT_EQ(cache->get(&copies[1], "Critter", style).picture.texture, first.picture.texture);
  EXPECT_EQ(cache->get(&copies[2], "Critter", style).picture.texture, first.picture.texture);
  EXPECT_NE(cache->get(&copies[3], "Critter", {90, false, 0, 0}).picture.texture, first.picture.texture);
  EXPECT_NE(cache->get(&fresh, "Pocket", style).picture.texture, first.picture.texture);

  cache->forget(&copies[0]);
  cache->get(&copies[1], "Pocket", {91, true, 0, 0});  // a new style: its own picture
  const SdlText& last = cache->get(&copies[2], "Critter", style);
  EXPECT_EQ(last.picture.texture, first.picture.texture);
  EXPECT_TRUE(coverage(last) == drawn) << "still whole after the others let it go";
  cache->forget(&copies[2]);
  EXPECT_TRUE(coverage(cache->get(&copies[0], "Critter", style)) == drawn) << "made again when none showed it";
}

// Through the window's drawing: a label whose text changes shows what a label made with that
// text shows, and only that (a kept texture is wider than its text).
class ChangingLabelFixture : public support::SdlWindowTest {};

TEST_F(ChangingLabelFixture, AChangedLabelDrawsLikeANewOne) {
  Camera::createFlatMain(w, 9.6f);
  auto& canvas = w.createObject("Canvas").addComponent<Canvas>();
  auto label = [&](const char* name, float y, const char* text) -> Text& {
    GameObject& o = w.createObject(name, &canvas.transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.setSizeDelta({600, 120});
    rect.setAnchoredPosition({0, y});
    Text& t = o.addComponent<Text>();
    t.setText(text);
    t.setFontSize(90);
    t.setColor({1, 1, 1, 1});
    t.setAlignment(TextAnchor::MiddleLeft);
    return t;
  };
  Text& score = label("score", 400, "12345678");
  w.flushPending();
  w.tick(1 / 60.f);
  score.setText("96");
  label("made", -400, "96");
  w.flushPending();
  w.tick(1 / 60.f);
  int width = 0, height = 0;
  const std::vector<std::uint8_t> pixels = app->readPixels(width, height);
  ASSERT_GT(width, 0);
  // The two labels' rows: the canvas is at half scale, 400 canvas units = 200 pixels.
  const int rowsApart = 400;
  const int top = height / 2 - 200 - 30, bottom = height / 2 - 200 + 30;
  int differing = 0, inked = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t a = (size_t(y) * size_t(width) + size_t(x)) * 4, b = a + size_t(rowsApart) * size_t(width) * 4;
      differing += pixels[a] != pixels[b];
      inked += pixels[a] > 128;
    }
  EXPECT_GT(inked, 100) << "the changed label shows";
  EXPECT_EQ(differing, 0);
}

}  // namespace
