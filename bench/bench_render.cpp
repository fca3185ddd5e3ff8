// Frame cost of a house-like scene on SDL's software renderer: a full-screen background,
// 40 sprites (pet parts, some turned or mirrored) and a HUD of 30 UI elements (images,
// pictures and texts), at 540 x 960 and at 1080 x 1920. The frame includes the world's tick
// and showing the picture; pictures are rasterised before timing starts. Also counts heap
// allocations per frame (ours and SDL's).
//
//   SDL_VIDEODRIVER=dummy ./bench_render --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/CountingAllocator.h"

#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


namespace {
using namespace engine;

const char* const kParts[] = {"body", "head", "ear_left", "ear_right", "eye_left", "eye_right", "tail",
                              "arm_left", "arm_right", "leg_left", "leg_right", "belly", "nose", "cheek_left"};

// A soft vertical gradient the size of the reference screen.
void registerBackground() {
  Texture t;
  t.width = 1080;
  t.height = 1920;
  t.pixels.resize(size_t(t.width) * size_t(t.height) * 4);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      auto* p = &t.pixels[(size_t(y) * size_t(t.width) + size_t(x)) * 4];
      p[0] = std::uint8_t(200 + y * 40 / t.height);
      p[1] = std::uint8_t(180 + x * 40 / t.width);
      p[2] = 160;
      p[3] = 255;
    }
  Resources::registerTexture("bench/background", std::move(t));
}

void buildWorld(World& w) {
  Camera::createFlatMain(w, 9.6f);

  auto& background = w.createObject("background").addComponent<SpriteRenderer>();
  background.setSprite("bench/background");
  background.setSize({10.8f, 19.2f});
  background.setSortingOrder(-10);
  for (int i = 0; i < 40; ++i) {
    auto& s = w.createObject("sprite" + std::to_string(i)).addComponent<SpriteRenderer>();
    s.setSprite(std::string("pet/pet#") + kParts[i % std::size(kParts)]);
    s.transform().setPosition({float(i % 5) * 2 - 4, float(i / 5) * 2 - 7, 0});
    if (i % 4 == 1) s.transform().setEulerAngles({0, 0, float(10 * i)});
    s.setFlipX(i % 6 == 2);
    s.setSortingOrder(i % 3);
  }

  GameObject& canvas = w.createObject("HUD");
  canvas.addComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    GameObject& o = w.createObject("hud" + std::to_string(i), &canvas.transform());
    auto& rect = o.addComponent<RectTransform>();
    rect.setSizeDelta({160, 100});
    rect.setAnchoredPosition({float(i % 6) * 180 - 450, 860 - float(i / 6) * 120});
    if (i % 3 == 0) {
      Text& text = o.addComponent<Text>();
      text.setText("Coins " + std::to_string(100 * i));
      text.setFontSize(36);
    } else {
      Image& image = o.addComponent<Image>();
      if (i % 3 == 1) image.setSprite(std::string("pet/pet#") + kParts[i % std::size(kParts)]);
      else image.setColor({0.3f, 0.6f, 0.9f, 0.8f});
    }
  }
  w.flushPending();
}

void BM_RenderFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const int width = int(state.range(0)), height = int(state.range(1));
  Screen::reset();
  registerBackground();
  World w;
  w.setReportFocusAtStart(false);
  SdlApp app(w, {.width = width, .height = height, .vsync = false, .audio = false, .softwareRenderer = true});
  if (!app.ok()) {
    state.SkipWithError("no SDL video");
    return;
  }
  buildWorld(w);
  for (int i = 0; i < 10; ++i) app.frame(1.f / 60);  // rasterise and upload everything once
  long frames = 0;
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    app.frame(1.f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(bench::heapAllocations() - before) / double(frames);
}
BENCHMARK(BM_RenderFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
