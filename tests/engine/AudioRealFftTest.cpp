#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/audio/RealFft.h"

using namespace engine;

namespace {

// The textbook sum, in double precision: bin k of `x`.
std::vector<std::pair<double, double>> slowDft(const std::vector<float>& x) {
  const size_t n = x.size();
  std::vector<double> c(n), s(n);
  for (size_t t = 0; t < n; ++t) {
    c[t] = std::cos(2.0 * std::numbers::pi * double(t) / double(n));
    s[t] = -std::sin(2.0 * std::numbers::pi * double(t) / double(n));
  }
  std::vector<std::pair<double, double>> bins(n / 2 + 1);
  for (size_t k = 0; k <= n / 2; ++k)
    for (size_t t = 0; t < n; ++t) {
      bins[k].first += x[t] * c[k * t % n];
      bins[k].second += x[t] * s[k * t % n];
    }
  return bins;
}

// Every size the pitch shifter uses and the smallest the transform takes, both radix paths
// (even and odd powers of two).
TEST(RealFft, MatchesTheTextbookSumAndComesBack) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
  for (int n = 32; n <= 4096; n *= 2) {
    SCOPED_TRACE(n);
    RealFft fft(n);
    const size_t bins = size_t(n) / 2 + 1;
    std::vector<float> x(static_cast<size_t>(n)), re(bins), im(bins), back(x.size());
    for (float& v : x) v = sample(random);
    fft.forward(x.data(), re.data(), im.data());
    const auto expected = slowDft(x);
    double worst = 0;
    for (size_t k = 0; k < expected.size(); ++k)
      worst = std::max(worst, std::hypot(re[k] - expected[k].first, im[k] - expected[k].second));
    EXPECT_LT(worst, 1e-6 * n) << "largest error of a bin";
    EXPECT_EQ(im[0], 0.0f);
    EXPECT_EQ(im[size_t(n / 2)], 0.0f);

    im[0] = 3.0f;  // not part of a real signal's spectrum: ignored
    im[size_t(n / 2)] = -2.0f;
    fft.inverse(re.data(), im.data(), back.data());
    for (size_t t = 0; t < x.size(); ++t) ASSERT_NEAR(back[t] / float(n), x[t], 1e-5f) << "sample " << t;
  }
}

}  // namespace
