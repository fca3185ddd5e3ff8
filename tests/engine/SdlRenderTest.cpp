#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlVariantCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/SdlWindowTest.h"

using namespace engine;

namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBackground{20, 30, 40};

// A picture made in code: `colors` split it into equal vertical stripes, left to right.
std::shared_ptr<Texture> stripes(const std::string& path, std::vector<Rgb> colors) {
  Texture t;
  t.width = int(colors.size()) * 2;
  t.height = 2;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      const Rgb& c = colors[size_t(x / 2)];
      t.pixels.insert(t.pixels.end(), {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]), 255});
    }
  return Resources::registerTexture(path, std::move(t));
}

// The default 540 x 960 window under SDL's software renderer; a camera showing 19.2 units
// of height (50 pixels a unit, the origin at pixel 270, 480 from the top-left) and a canvas
// at half scale.
class SdlRenderFixture : public support::SdlWindowTest {
protected:
  SdlRenderFixture() {
    RenderSettings::reset();
    Resources::setAssetRoot(std::string(PC_FIXTURES_DIR) + "/render");
  }
  ~SdlRenderFixture() override {
    app.reset();
    Resources::reset();
    SvgRasterizer::shared().clear();
  }
  void SetUp() override {
    SdlWindowTest::SetUp();
    if (IsSkipped()) return;
    w.system<Renderer>().setClearColor({20 / 255.f, 30 / 255.f, 40 / 255.f, 1});
    Camera::createFlatMain(w, 9.6f);
    canvas = &w.createObject("Canvas").addComponent<Canvas>();
    w.flushPending();
  }

  SpriteRenderer& sprite(const std::string& name, const std::string& picture, Vec3 at, Vec2 size) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(picture);
    r.setSize(size);
    w.flushPending();
    return r;
  }
  // A box in canvas units, centred on `center` (measured from the canvas centre).
  GameObject& box(const std::string& name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = w.createObject(name, &(parent ? *parent : canvas->gameObject()).transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(center);
    return o;
  }
  Image& image(const std::string& name, Vec2 center, Vec2 size, Color color, GameObject* parent = nullptr) {
    auto& i = box(name, center, size, parent).addComponent<Image>();
    i.setColor(color);
    return i;
  }

  void draw() {
    w.flushPending();
    w.tick(1 / 60.f);
    pixels = app->readPixels(width, height);
    ASSERT_EQ(pixels.size(), size_t(width) * size_t(height) * 4);
  }
  // Top-left pixels.
  Rgb at(int x, int y) const {
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  void expectAt(int x, int y, Rgb want, int tolerance = 2) const {
    const Rgb got = at(x, y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], want[c], tolerance) << "channel " << c << " at " << x << "," << y;
  }
  bool anyDifferentFrom(Rgb colour, int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (at(x, y) != colour) return true;
    return false;
  }

  Canvas* canvas = nullptr;
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
};

TEST_F(SdlRenderFixture, WorldSpriteUnderTheUiAndTheClearColourAround) {
  stripes("gen/red", {kRed});
  sprite("block", "gen/red", {0, 0, 0}, {2, 2});  // pixels 220..320 x 430..530
  image("cover", {0, 0}, {100, 100}, {0, 0, 1, 1});  // pixels 245..295 x 455..505
  Image& corner = image("corner", {0, 0}, {200, 200}, {0, 1, 0, 1});
  auto* rect = corner.gameObject().getComponent<RectTransform>();
  rect->setAnchors({0, 0}, {0, 0});
  rect->setPivot({0, 0});
  rect->setAnchoredPosition({0, 0});  // the bottom-left 100 x 100 pixels
  draw();
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  expectAt(270, 480, kBlue);
  expectAt(230, 440, kRed);
  expectAt(310, 520, kRed);
  expectAt(330, 480, kBackground);
  expectAt(10, 950, kGreen);
  expectAt(95, 865, kGreen);
  expectAt(105, 850, kBackground);
}

TEST_F(SdlRenderFixture, SpritesMirrorTintTurnAndFollowSortingOrder) {
  stripes("gen/redblue", {kRed, kBlue});
  stripes("gen/green", {kGreen});
  SpriteRenderer& s = sprite("pair", "gen/redblue", {-3, 0, 0}, {2, 2});  // pixels 70..170
  s.setFlipX(true);
  s.setColor({0.5f, 1, 1, 1});
  SpriteRenderer& low = sprite("low", "gen/green", {3, 0, 5}, {2, 2});
  SpriteRenderer& high = sprite("high", "gen/redblue", {3, 0, 0}, {2, 2});
  high.setSortingOrder(-1);  // nearer, but drawn first
  (void)low;
  SpriteRenderer& turned = sprite("turned", "gen/redblue", {0, -5, 0}, {2, 2});  // pixels 220..320 x 680..780
  turned.transform().setEulerAngles({0, 0, 90});  // red half now at the bottom
  // Drawn directly the first time, from ready-made mirrored and turned copies after that.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    expectAt(80, 480, kBlue);
    expectAt(160, 480, {128, 0, 0});
    expectAt(420, 480, kGreen);
    expectAt(270, 690, kBlue);
    expectAt(270, 770, kRed);
  }
}

// An opaque picture over the whole output saves the clear; one that stops covering it must
// not leave the last frame behind.
TEST_F(SdlRenderFixture, AFullScreenBackgroundReplacesTheClearOnlyWhileItCoversAll) {
  stripes("gen/wall", {kGreen});
  SpriteRenderer& wall = sprite("wall", "gen/wall", {0, 0, 0}, {10.8f, 19.2f});
  draw();
  expectAt(5, 5, kGreen);
  expectAt(535, 955, kGreen);
  wall.setSize({5.4f, 19.2f});
  draw();
  expectAt(270, 480, kGreen);
  expectAt(5, 5, kBackground);
  wall.setSize({10.8f, 19.2f});
  wall.setColor({1, 1, 1, 0.5f});
  // Faded directly the first time, then as a ready opaque copy at one alpha.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    expectAt(5, 5, {10, 142, 20}, 3);  // half over the clear colour
  }
  wall.setColor({1, 0.5f, 1, 0.5f});
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    expectAt(5, 5, {10, 79, 20}, 3);  // a half-green wall, half over the clear colour
  }
}

// A picture of one colour at `width` x `height` pixels: drawn at that size it is copied, not stretched.
void solid(const std::string& path, int width, int height, Rgb colour) {
  Texture t;
  t.width = width;
  t.height = height;
  for (int i = 0; i < width * height; ++i)
    t.pixels.insert(t.pixels.end(), {std::uint8_t(colour[0]), std::uint8_t(colour[1]), std::uint8_t(colour[2]), 255});
  Resources::registerTexture(path, std::move(t));
}

// Drawn in software the window keeps its pixels, so a frame draws again only where moves
// changed, in a rectangle each for changes far apart: the picture must be the one a whole
// redraw makes, also when a move comes or goes before moves that stay (a veil over the whole
// room above a blinking eye stays unchanged).
TEST_F(SdlRenderFixture, ARedrawOfTheChangedAreasShowsWhatAWholeRedrawShows) {
  Texture wallPixels;
  wallPixels.width = 540;
  wallPixels.height = 960;
  for (int i = 0; i < 540 * 960; ++i) wallPixels.pixels.insert(wallPixels.pixels.end(), {0, 255, 0, 255});
  Resources::registerTexture("gen/wall", std::move(wallPixels));
  stripes("gen/redblue", {kRed, kBlue});
  sprite("wall", "gen/wall", {0, 0, 0}, {10.8f, 19.2f});  // its own size: not stretched
  SpriteRenderer& pet = sprite("pet", "gen/redblue", {-3, -6, 0}, {2, 2});
  SpriteRenderer& mote = sprite("mote", "gen/redblue", {3, 7, 0}, {1, 1});
  SpriteRenderer& blink = sprite("blink", "gen/redblue", {-3, -6, 0}, {0.5f, 0.5f});
  solid("gen/veil", 540, 960, kBlue);
  SpriteRenderer& veil = sprite("veil", "gen/veil", {0, 0, 0}, {10.8f, 19.2f});
  veil.setSortingOrder(5);
  veil.setColor({1, 1, 1, 0.3f});
  image("hud", {0, 0}, {100, 100}, {0, 0, 1, 1});
  pet.transform().setEulerAngles({0, 0, 30});
  Renderer& renderer = w.system<Renderer>();
  // Twice, so that the turned and stretched copies are made: SDL's own turn differs slightly.
  draw();
  renderer.redrawNextFrame();
  draw();
  for (int frame = 1; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    pet.transform().setPosition({-3 + 0.1f * float(frame), -6, 0});
    mote.transform().setPosition({3, 7 - 0.05f * float(frame), 0});
    blink.gameObject().setActive(frame % 3 != 0);
    draw();
    ASSERT_TRUE(renderer.drewLastFrame());
    EXPECT_FALSE(renderer.drewWholeFrame());
    EXPECT_EQ(renderer.changedAreas().size(), 2u) << "the pet and the mote are far apart";
    const std::vector<std::uint8_t> partial = pixels;
    renderer.redrawNextFrame();
    draw();
    EXPECT_TRUE(renderer.drewWholeFrame());
    EXPECT_TRUE(partial == pixels) << "a redraw of the changed areas differs from a whole one";
  }
}

// A picture drawn from a ready copy is put down 1:1 at a whole pixel, so a sway that stays
// within the copy's turn step (a breathing pet's parts, frame after frame) puts down the same
// pixels and is not drawn again; a turn past the step is.
TEST_F(SdlRenderFixture, ATurnWithinAReadyCopysStepIsTheSamePictureAndIsNotDrawnAgain) {
  solid("gen/wall", 540, 960, kGreen);
  solid("gen/card", 100, 100, kRed);
  sprite("wall", "gen/wall", {0, 0, 0}, {10.8f, 19.2f});
  SpriteRenderer& card = sprite("card", "gen/card", {1, 2, 0}, {2, 2});  // 100 x 100 pixels, its own size
  const RasterImage anyPicture;
  const auto turnOf = [&](float degrees) { return SdlVariantCache::keyFor(anyPicture, 100, 100, degrees, false, false).turn; };
  float middle = 20;  // a sway of 0.15 degrees from here stays within one of the copies' turn steps
  while (turnOf(middle) != turnOf(middle + 0.15f)) middle += 0.05f;
  const float swayed = middle + 0.15f;
  Renderer& renderer = w.system<Renderer>();
  const auto turnTo = [&](float degrees) {
    card.transform().setEulerAngles({0, 0, degrees});
    draw();
  };
  turnTo(middle);
  renderer.redrawNextFrame();
  turnTo(middle);  // seen again: its copy is made as it is drawn
  ASSERT_EQ(renderer.readyCopies(), 1u);
  turnTo(swayed);  // the last frame's move was drawn before it had a copy
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    turnTo(frame % 2 ? swayed : middle);
    EXPECT_FALSE(renderer.drewLastFrame()) << "the same copy at the same place";
  }
  const std::vector<std::uint8_t> kept = pixels;
  renderer.redrawNextFrame();
  draw();
  EXPECT_TRUE(kept == pixels) << "what stayed on the screen is what the frame shows";

  turnTo(middle + 3);
  EXPECT_TRUE(renderer.drewLastFrame()) << "turned past the step";
}

int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int most = a.size() == b.size() ? 0 : 255;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

// The still moves above the pet (a faded opaque picture, translucent and opaque controls) come
// from one see-through layer once they have been still a while, and the moves below it from
// the opaque one: what shows must be what drawing every move shows, to a level of rounding.
// A change above drops only the layer above, a change below only the one below.
TEST_F(SdlRenderFixture, TheStillMovesAboveTheChangingOnesComeFromALayerThatShowsWhatTheyShow) {
  solid("gen/wall", 540, 960, kGreen);
  solid("gen/rug", 100, 50, {200, 120, 40});
  solid("gen/bed", 100, 200, {90, 60, 160});
  solid("gen/pet", 80, 80, kBlue);
  solid("gen/veil", 150, 150, kRed);
  sprite("wall", "gen/wall", {0, 0, 0}, {10.8f, 19.2f});
  SpriteRenderer& rug = sprite("rug", "gen/rug", {0, -0.3f, 0}, {2, 1});
  sprite("bed", "gen/bed", {1, 0, 0}, {2, 4});
  SpriteRenderer& pet = sprite("pet", "gen/pet", {0, 0, 0}, {1.6f, 1.6f});
  SpriteRenderer& veil = sprite("veil", "gen/veil", {0.5f, 0, 0}, {3, 3});
  veil.setSortingOrder(10);
  veil.setColor({1, 1, 1, 0.6f});  // the blitter leaves a faded opaque picture's target opaque
  Image& mist = image("mist", {0, 0}, {300, 240}, {1, 1, 1, 0.5f});
  image("shade", {40, 20}, {200, 300}, {0, 0, 0, 0.3f});
  image("badge", {-60, -40}, {60, 60}, {1, 1, 0, 1});
  Renderer& renderer = w.system<Renderer>();
  int frame = 0;
  // The pet steps to and fro, so every other frame shows the same picture.
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      pet.transform().setPosition({frame % 2 ? 0.4f : -0.4f, 0, 0});
      draw();
      ASSERT_TRUE(renderer.drewLastFrame());
    }
  };
  // The same frame drawn move by move: a renderer attached again keeps no layers.
  const auto expectAsDrawnMoveByMove = [&](const char* when) {
    const std::vector<std::uint8_t> layered = pixels;
    renderer.attach(renderer.target());
    draw();
    EXPECT_EQ(renderer.movesLayeredAbove(), 0u);
    EXPECT_LE(largestDifference(layered, pixels), 4) << when;  // a blend's rounding, twice
  };

  step(130);
  EXPECT_EQ(renderer.movesLayeredAbove(), 4u) << "the veil and the three controls";
  EXPECT_EQ(renderer.layeredMoves(), 3u) << "the wall, the rug and the bed";
  EXPECT_FALSE(renderer.drewWholeFrame());
  expectAsDrawnMoveByMove("both layers");

  step(130);
  mist.setColor({0.2f, 0.6f, 1, 0.4f});
  step(1);
  EXPECT_EQ(renderer.movesLayeredAbove(), 0u) << "a change above drops the layer above";
  EXPECT_EQ(renderer.layeredMoves(), 3u) << "and keeps the one below";
  step(130);
  EXPECT_EQ(renderer.movesLayeredAbove(), 4u) << "made again once still";
  expectAsDrawnMoveByMove("the layer above made again");

  step(130);
  rug.setColor({0.5f, 1, 1, 1});
  step(1);
  EXPECT_EQ(renderer.layeredMoves(), 0u) << "a change below drops the layer below";
  EXPECT_EQ(renderer.movesLayeredAbove(), 4u) << "and keeps the one above";
  step(10);
  EXPECT_EQ(renderer.layeredMoves(), 3u);
  EXPECT_EQ(renderer.movesLayeredAbove(), 4u);
  expectAsDrawnMoveByMove("the layer below made again");
}

// A stretched picture fading out keeps one ready copy and takes its alpha as it is drawn.
TEST_F(SdlRenderFixture, AStretchedPictureFadingOutShowsEachFramesAlpha) {
  stripes("gen/red", {kRed});
  SpriteRenderer& mote = sprite("mote", "gen/red", {0, 0, 0}, {2, 2});
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    const float alpha = 1 - 0.15f * float(frame);
    mote.setColor({1, 1, 1, alpha});
    draw();
    expectAt(270, 480, {int(std::lround(255 * alpha + 20 * (1 - alpha))), int(std::lround(30 * (1 - alpha))),
                        int(std::lround(40 * (1 - alpha)))},
             3);
  }
}

TEST_F(SdlRenderFixture, AMaterialOffsetSlidesTheTextureOfEveryQuadSharingIt) {
  auto material = Resources::material("Eye");
  material->mainTexture = stripes("gen/eye", {kRed, kBlue});
  for (float x : {-3.f, 3.f}) {
    auto& quad = w.createObject("eye").addComponent<QuadRenderer>();
    quad.transform().setPosition({x, 0, 0});
    quad.setSize({2, 2});
    quad.setMaterial(material);
  }
  draw();
  expectAt(80, 480, kRed);
  expectAt(160, 480, kBlue);
  material->mainTextureOffset = {0.5f, 0};
  draw();
  for (int left : {70, 370}) {
    expectAt(left + 10, 480, kBlue);
    expectAt(left + 90, 480, kRed);
  }
}

// The fixture doll scaled 5 times: 2.5 screen pixels a picture pixel, its origin (picture
// 50,90) at pixel 270,480. Body 220..320 x 380..480, head above it up to 305, hat 275..305.
TEST_F(SdlRenderFixture, PuppetPartsDrawAtTheirBonesWhileTheirBonesAreActive) {
  PuppetRenderer& doll = w.createObject("doll").addComponent<PuppetRenderer>();
  w.flushPending();
  ASSERT_TRUE(doll.build("doll/puppet"));
  doll.transform().setLocalScale({5, 5, 1});
  draw();
  expectAt(270, 430, kRed);
  expectAt(270, 340, kGreen);
  expectAt(270, 290, kBackground);  // the hat's bone is inactive
  doll.bone("hat")->gameObject().setActive(true);
  doll.bone("head")->setLocalEulerAngles({0, 0, 180});  // head and hat swing down over the body
  draw();
  expectAt(270, 290, kBackground);
  expectAt(270, 420, kGreen);
  expectAt(270, 470, kBlue);
  expectAt(315, 430, kRed);  // the body beside the head
}

TEST_F(SdlRenderFixture, SliderFillFollowsTheValueAndACheckmarkShowsWhileOn) {
  GameObject& sliderBox = box("slider", {0, 200}, {400, 40});
  Slider& slider = sliderBox.addComponent<Slider>();
  image("Fill", {0, 0}, {400, 40}, {0, 1, 0, 1}, &sliderBox);
  slider.setValue(0.5f);
  GameObject& toggleBox = box("toggle", {0, -200}, {100, 100});
  Toggle& toggle = toggleBox.addComponent<Toggle>();
  image("Checkmark", {0, 0}, {60, 60}, {0, 0, 1, 1}, &toggleBox);
  draw();
  // The slider spans pixels 170..370 across, rows 370..390.
  expectAt(200, 380, kGreen);
  expectAt(340, 380, kBackground);
  expectAt(270, 580, kBackground);
  slider.setValue(1);
  toggle.setIsOn(true);
  draw();
  expectAt(340, 380, kGreen);
  expectAt(270, 580, kBlue);
}

TEST_F(SdlRenderFixture, ControlsWithoutPartsGetAPlainLook) {
  Slider& slider = box("slider", {0, 200}, {400, 40}).addComponent<Slider>();  // pixels 170..370 x 370..390
  slider.setValue(0.25f);
  Toggle& toggle = box("toggle", {0, -200}, {100, 100}).addComponent<Toggle>();
  draw();
  const Rgb fill{92, 158, 242}, track{209, 209, 217};
  expectAt(180, 380, fill);
  expectAt(340, 380, track);
  expectAt(270, 580, kBackground);
  toggle.setIsOn(true);
  draw();
  EXPECT_NE(at(270, 580), kBackground);
}

TEST_F(SdlRenderFixture, AControlTintsItsImageByItsState) {
  Image& face = image("button", {0, 0}, {200, 200}, {1, 1, 1, 1});
  Button& button = face.gameObject().addComponent<Button>();
  button.setColors({0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1});
  draw();
  expectAt(270, 480, kGreen);
  button.setInteractable(false);
  draw();
  expectAt(270, 480, kRed);
}

// The caret blinks with real time: shown for the first half of every second.
TEST_F(SdlRenderFixture, AFocusedFieldShowsItsTextAndABlinkingCaret) {
  GameObject& fieldBox = box("field", {0, 0}, {400, 100});
  InputField& field = fieldBox.addComponent<InputField>();
  field.setText("ab");
  w.flushPending();
  // The box spans pixels 170..370 x 455..505; text and caret start at its left end.
  const auto caretShown = [&] { return anyDifferentFrom(kBackground, 165, 455, 375, 505); };
  w.system<UiSystem>().focus(field);
  draw();
  EXPECT_TRUE(caretShown()) << "the text";
  field.setText("");
  w.tick(1 / 60.f, 0.6f);  // real time now in the second half of its second
  draw();
  EXPECT_FALSE(caretShown());
  w.tick(1 / 60.f, 0.5f);
  draw();
  EXPECT_TRUE(caretShown());
}

TEST_F(SdlRenderFixture, LoadingAnotherSceneDropsThePicturesOfTheLastOne) {
  stripes("gen/red", {kRed});
  stripes("gen/blue", {kBlue});
  for (const char* name : {"gen/red", "gen/blue"})
    w.registerScene(name[4] == 'r' ? 0 : 1, name, [name](World& world) {
      auto& s = world.createObject(name).addComponent<SpriteRenderer>();
      s.setSprite(name);
      s.setSize({2, 2});
    });
  w.setPersistent(*w.findAny("Main Camera"));
  w.loadScene(0);
  draw();
  expectAt(270, 480, kRed);
  const Renderer& renderer = w.system<Renderer>();
  EXPECT_EQ(renderer.uploadedPictures(), 1u);
  const auto generation = SvgRasterizer::shared().generation();
  w.loadScene(1);
  draw();
  expectAt(270, 480, kBlue);
  EXPECT_NE(SvgRasterizer::shared().generation(), generation);
  EXPECT_EQ(renderer.uploadedPictures(), 1u) << "only the new scene's picture";
}

// An uploaded picture's pixels leave the rasteriser's cache. A stretched copy made later gets
// them back, and a new renderer (the window's was lost) uploads the pictures again whole.
TEST_F(SdlRenderFixture, APictureWhosePixelsWentWithItsUploadIsShownAgainWhole) {
  // halves.svg: red left half, blue at half opacity right, a green badge at (4..12, 4..10).
  SpriteRenderer& plain = sprite("plain", "halves", {-3, 5, 0}, {0.4f, 0.2f});  // as rasterised: 20x10
  sprite("stretched", "halves#badge", {0, -5, 0}, {4, 2});  // 200x100 around 270,730
  const auto expectBoth = [&] {
    expectAt(112, 232, kRed);
    expectAt(114, 228, kGreen);
    expectAt(125, 230, {10, 15, 148});
    expectAt(270, 730, kGreen);
  };
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    expectBoth();
  }
  Renderer& renderer = w.system<Renderer>();
  const RasterImage* image = plain.sprite().raster(renderer.rasterScale());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 20);
  EXPECT_TRUE(image->rgba.empty()) << "the upload holds the plain picture's pixels";
  renderer.attach(renderer.target());
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    draw();
    expectBoth();
  }
}

// Another room of the same scene: on its first frame the last room's uploads, ready copies
// and kept pixels are gone before its own are made, a picture both rooms show keeps its upload
// (made again, it would show what its texture holds now), and the frame shows the new room.
TEST_F(SdlRenderFixture, ANewViewLetsTheLastViewsPicturesGoAndKeepsThoseItShares) {
  stripes("gen/red", {kRed});
  stripes("gen/blue", {kBlue});
  const std::shared_ptr<Texture> sharedTexture = stripes("gen/green", {kGreen});
  SpriteRenderer& left = sprite("left", "gen/red", {-3, 5, 0}, {2, 2});
  SpriteRenderer& shared = sprite("shared", "gen/green", {3, 5, 0}, {2, 2});
  Renderer& renderer = w.system<Renderer>();
  for (int frame = 0; frame < 3; ++frame) {
    renderer.redrawNextFrame();
    draw();
  }
  ASSERT_EQ(renderer.readyCopies(), 2u) << "both drawn stretched";
  const RasterImage* leftImage = left.sprite().raster(renderer.rasterScale());
  ASSERT_TRUE(leftImage && !leftImage->rgba.empty()) << "kept for its copy";
  for (size_t i = 0; i < sharedTexture->pixels.size(); i += 4) sharedTexture->pixels[i + 1] = 0;
  left.gameObject().setActive(false);
  sprite("entered", "gen/blue", {-3, 5, 0}, {2, 2});
  w.system<RenderScene>().newView();
  draw();
  EXPECT_EQ(renderer.uploadedPictures(), 2u) << "the new room's and the shared one";
  EXPECT_EQ(renderer.readyCopies(), 0u);
  EXPECT_TRUE(leftImage->rgba.empty()) << "the last room's kept pixels went with its upload";
  expectAt(120, 230, kBlue);
  expectAt(420, 230, kGreen);
  renderer.redrawNextFrame();
  draw();
  EXPECT_EQ(renderer.uploadedPictures(), 2u);
  expectAt(420, 230, kGreen);
}

// A small turned picture shown at the same angle again gets a ready copy; one near the size of
// the screen (light rays behind a title) is turned where it shows instead of taking a large
// share of the copies' budget.
TEST_F(SdlRenderFixture, OnlyTurnedPicturesWellUnderTheScreensSizeGetReadyCopies) {
  solid("gen/small", 100, 100, kRed);
  solid("gen/large", 1100, 1100, kBlue);
  SpriteRenderer& small = sprite("small", "gen/small", {-3, 5, 0}, {2, 2});
  SpriteRenderer& large = sprite("large", "gen/large", {0, -2, 0}, {22, 22});
  small.transform().setEulerAngles({0, 0, 30});
  small.setSortingOrder(1);
  large.transform().setEulerAngles({0, 0, 80});  // at 80 degrees its turned box is smallest
  Renderer& renderer = w.system<Renderer>();
  for (int frame = 0; frame < 3; ++frame) {
    renderer.redrawNextFrame();
    draw();
  }
  EXPECT_EQ(renderer.readyCopies(), 1u) << "the small one's";
  expectAt(270, 580, kBlue);
  expectAt(120, 230, kRed);
}

// 1100 x 1100 light rays: twelve soft wedges fading out to a radius of 500, clear between
// them and in the corners.
void rays(const std::string& path) {
  Texture t;
  t.width = t.height = 1100;
  t.pixels.reserve(size_t(1100) * 1100 * 4);
  for (int y = 0; y < 1100; ++y)
    for (int x = 0; x < 1100; ++x) {
      const double dx = x - 550 + 0.5, dy = y - 550 + 0.5, r = std::hypot(dx, dy);
      const double turn = std::fmod(std::atan2(dy, dx) / (2 * 3.14159265358979) * 12 + 12, 1);
      const int alpha = turn < 0.4 && r < 500 ? int(220 * (1 - r / 500)) : 0;
      t.pixels.insert(t.pixels.end(), {255, 230, 120, std::uint8_t(alpha)});
    }
  Resources::registerTexture(path, std::move(t));
}

// Rays turning in steps behind a pet that moves every frame: between steps the rays come from
// their kept turn, and every frame redrawn where it changed shows what a whole redraw shows;
// a step redraws the rays' round reach, not their turned square's.
TEST_F(SdlRenderFixture, RaysTurningInStepsUnderAMovingPetShowWhatAWholeRedrawShows) {
  Texture wallPixels;
  wallPixels.width = 540;
  wallPixels.height = 960;
  for (int i = 0; i < 540 * 960; ++i)
    wallPixels.pixels.insert(wallPixels.pixels.end(), {std::uint8_t(i % 200), 90, std::uint8_t(i / 540 % 256), 255});
  Resources::registerTexture("gen/wall", std::move(wallPixels));
  rays("gen/rays");
  stripes("gen/redblue", {kRed, kBlue});
  sprite("wall", "gen/wall", {0, 0, 0}, {10.8f, 19.2f});
  SpriteRenderer& light = sprite("rays", "gen/rays", {0, -8, 0}, {22, 22});  // centred 80 pixels above the bottom
  light.setSortingOrder(1);
  light.setColor({1, 1, 1, 0.85f});
  SpriteRenderer& pet = sprite("pet", "gen/redblue", {-1, -5, 0}, {2, 2});
  pet.setSortingOrder(2);
  Renderer& renderer = w.system<Renderer>();
  float angle = 40;
  // Twice first, so that the pet's stretched copy is made: SDL's own stretch differs slightly.
  light.transform().setEulerAngles({0, 0, angle});
  draw();
  renderer.redrawNextFrame();
  draw();
  for (int frame = 1; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    const bool step = frame % 3 == 0;
    if (step) angle += 0.6f;
    light.transform().setEulerAngles({0, 0, angle});
    pet.transform().setPosition({-1 + 0.07f * float(frame), -5, 0});
    draw();
    ASSERT_TRUE(renderer.drewLastFrame());
    if (frame > 3 && step) {
      int tallest = 0;
      for (const SDL_Rect& area : renderer.changedAreas()) tallest = std::max(tallest, area.h);
      EXPECT_LE(tallest, 600) << "their turned square reaches over 770 pixels up";
    }
    const std::vector<std::uint8_t> partial = pixels;
    renderer.redrawNextFrame();
    draw();
    EXPECT_LE(largestDifference(partial, pixels), 3) << "a redraw of the changed areas differs from a whole one";
  }
}

TEST_F(SdlRenderFixture, ASpritesAlternativesAreMadeReadyWithItSoSwitchingToOneUploadsNothing) {
  stripes("gen/red", {kRed});
  stripes("gen/blue", {kBlue});
  stripes("gen/green", {kGreen});
  SpriteRenderer& figure = sprite("figure", "gen/red", {0, 0, 0}, {2, 2});
  figure.setAlternatives({Picture::load("gen/blue"), Picture::load("gen/green")});
  draw();
  expectAt(270, 480, kRed);
  const Renderer& renderer = w.system<Renderer>();
  EXPECT_EQ(renderer.uploadedPictures(), 3u);
  figure.setSprite(figure.alternatives()[1]);
  draw();
  expectAt(270, 480, kGreen);
  EXPECT_EQ(renderer.uploadedPictures(), 3u);
}

TEST_F(SdlRenderFixture, TextsAreSetInTheirBoxAndInTheWorld) {
  Text& text = box("title", {0, 600}, {800, 120}).addComponent<Text>();
  text.setText("Bibi \xC3\xA9t\xC3\xA9");
  text.setFontSize(80);
  text.setColor({1, 1, 1, 1});
  text.setAlignment(TextAnchor::MiddleCenter);
  auto& label = w.createObject("label").addComponent<TextLabel>();
  label.transform().setPosition({0, -6, 0});
  label.setText("42");
  label.setCharacterSize(1);
  draw();
  EXPECT_TRUE(anyDifferentFrom(kBackground, 170, 150, 370, 210)) << "the title";
  EXPECT_FALSE(anyDifferentFrom(kBackground, 0, 150, 150, 210)) << "centred: the left end stays empty";
  EXPECT_TRUE(anyDifferentFrom(kBackground, 245, 755, 295, 805)) << "the label";
  text.setText("");
  draw();
  EXPECT_FALSE(anyDifferentFrom(kBackground, 170, 150, 370, 210));
}

TEST_F(SdlRenderFixture, AScreenshotIsThePngOfTheLastFrame) {
  stripes("gen/green", {kGreen});
  sprite("block", "gen/green", {0, 0, 0}, {4, 4});
  const auto file =
      std::filesystem::path(::testing::TempDir()) / ("sdl-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(app->runScreenshot(file, 3));
  EXPECT_EQ(w.time().frameCount(), 3u);
  SvgRasterizer reader;
  auto shot = reader.rasterize(file, "", 1);
  std::filesystem::remove(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 540);
  EXPECT_EQ(shot->height, 960);
  const size_t centre = (480 * 540 + 270) * 4, corner = 0;
  EXPECT_EQ(shot->rgba[centre + 1], 255);
  EXPECT_EQ(shot->rgba[corner + 2], 40);
}

}  // namespace
