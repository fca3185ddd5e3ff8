// Turned drawing (RasterTransform::drawTurned) of one pet-sized part, 360 x 480 pixels, into a
// kept window the size of its turned reach, as the cuddle's sway draws every part each frame;
// and such a part, drawn once, blended over opaque pixels (blendOver), as a ready copy is put
// into the window.
// Items are output pixels written. Pictures: "opaque" (every pixel), "shape" (an opaque body
// with a soft rim and clear around it, like a pet part), "see-through" (half-clear all over,
// the slowest mix). Angles in degrees, scale in percent; `careful` takes every pixel the
// pixel-by-pixel way, the bytes the quick rows must match.
//
//   SDL_VIDEODRIVER=dummy taskset -c 10 ./bench_turn --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/BlendOver.h"
#include "engine/render/RasterTransform.h"

namespace {
using namespace engine;

enum Picture { kOpaque, kShape, kSeeThrough };

RasterImage part(Picture kind) {
  RasterImage image;
  image.width = 360;
  image.height = 480;
  image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
      const float fromRim = std::hypot((float(x) - 180) / 170, (float(y) - 240) / 230) * 170 - 170;
      const float alpha = kind == kOpaque ? 1 : kind == kSeeThrough ? 0.3f + float((x + y) % 64) / 128 :
                                                                     std::clamp(0.5f - fromRim / 3, 0.f, 1.f);
      p[0] = std::uint8_t(200 + x % 40);
      p[1] = std::uint8_t(120 + y % 60);
      p[2] = std::uint8_t(60);
      p[3] = std::uint8_t(std::lround(alpha * 255));
    }
  return image;
}

void BM_DrawTurned(benchmark::State& state) {
  const RasterImage image = part(Picture(state.range(0)));
  const float degrees = float(state.range(1)), scale = float(state.range(2)) / 100;
  const auto sampling = state.range(3) ? RasterTransform::Sampling::EachPixel : RasterTransform::Sampling::Spans;
  TurnedPlacement p;
  p.sourceWidth = image.width;
  p.sourceHeight = image.height;
  p.width = float(image.width) * scale;
  p.height = float(image.height) * scale;
  const auto [width, height] = RasterTransform::turnedSize({p.width, p.height}, degrees);
  p.x = (float(width) - p.width) / 2 + 0.37f;
  p.y = (float(height) - p.height) / 2 + 0.21f;
  p.pivot = {float(width) / 2, float(height) * 0.8f};
  p.degrees = degrees;
  std::vector<std::uint8_t> pixels(size_t(width) * size_t(height) * 4);
  const PixelWindow window{pixels.data(), width * 4, 0, 0, width, height, {2, 1, 0, 3}};
  for (auto _ : state) {
    RasterTransform::drawTurned(image, p, window, sampling);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_DrawTurned)
    ->ArgNames({"picture", "degrees", "scale", "careful"})
    ->ArgsProduct({{kOpaque, kShape, kSeeThrough}, {3, 33}, {100}, {0, 1}})
    ->ArgsProduct({{kShape}, {6}, {60, 180}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_BlendOver(benchmark::State& state) {
  const RasterImage image = part(Picture(state.range(0)));
  const float degrees = float(state.range(1));
  TurnedPlacement p;
  p.sourceWidth = image.width;
  p.sourceHeight = image.height;
  p.width = float(image.width);
  p.height = float(image.height);
  const auto [width, height] = RasterTransform::turnedSize({p.width, p.height}, degrees);
  p.x = (float(width) - p.width) / 2;
  p.y = (float(height) - p.height) / 2;
  p.pivot = {float(width) / 2, float(height) / 2};
  p.degrees = degrees;
  std::vector<std::uint8_t> copy(size_t(width) * size_t(height) * 4), under(copy.size());
  RasterTransform::drawTurned(image, p, {copy.data(), width * 4, 0, 0, width, height, {2, 1, 0, 3}});
  for (size_t i = 0; i < under.size(); ++i) under[i] = std::uint8_t(i * 13);
  for (auto _ : state) {
    for (int y = 0; y < height; ++y)
      blendOver(&copy[size_t(y) * size_t(width) * 4], &under[size_t(y) * size_t(width) * 4], width, 3);
    benchmark::DoNotOptimize(under.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_BlendOver)
    ->ArgNames({"picture", "degrees"})
    ->ArgsProduct({{kOpaque, kShape, kSeeThrough}, {6}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
