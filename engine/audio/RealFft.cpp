#include "engine/audio/RealFft.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/Float4.h"

namespace engine {
namespace {

struct Complex4 {
  Float4 re, im;
};
Complex4 operator+(Complex4 a, Complex4 b) { return {a.re + b.re, a.im + b.im}; }
Complex4 operator-(Complex4 a, Complex4 b) { return {a.re - b.re, a.im - b.im}; }
Complex4 operator*(Complex4 a, Complex4 b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Complex4 timesI(Complex4 a) { return {-a.im, a.re}; }
Complex4 load(const float* re, const float* im, int at) { return {load4(re + at), load4(im + at)}; }
void store(float* re, float* im, int at, Complex4 v) {
  store4(re + at, v.re);
  store4(im + at, v.im);
}

// The four outputs of one radix-4 butterfly; the twiddles of outputs 1..3 in w[0..2].
struct Butterfly {
  Complex4 out[4];
  Butterfly(Complex4 a, Complex4 b, Complex4 c, Complex4 d, const Complex4 (&w)[3]) {
    const Complex4 apc = a + c, amc = a - c, bpd = b + d, jbmd = timesI(b - d);
    out[0] = apc + bpd;
    out[1] = w[0] * (amc - jbmd);
    out[2] = w[1] * (apc - bpd);
    out[3] = w[2] * (amc + jbmd);
  }
};

// Rows of four lanes become columns: lane l of row t goes to lane t of row l.
void transpose(Float4 (&v)[4]) {
  const Float4 t0 = __builtin_shufflevector(v[0], v[1], 0, 4, 1, 5), t1 = __builtin_shufflevector(v[0], v[1], 2, 6, 3, 7);
  const Float4 t2 = __builtin_shufflevector(v[2], v[3], 0, 4, 1, 5), t3 = __builtin_shufflevector(v[2], v[3], 2, 6, 3, 7);
  v[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
  v[1] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
  v[2] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
  v[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// A stage whose stride is a multiple of four: four neighbouring sub-transforms at a time.
void radix4Strided(int length, int stride, const float* __restrict w, const float* __restrict xr,
                   const float* __restrict xi, float* __restrict yr, float* __restrict yi) {
  const int m = length / 4, s = stride;
  for (int p = 0; p < m; ++p) {
    const Complex4 tw[3] = {{splat4(w[p]), splat4(w[m + p])},
                            {splat4(w[2 * m + p]), splat4(w[3 * m + p])},
                            {splat4(w[4 * m + p]), splat4(w[5 * m + p])}};
    for (int q = 0; q < s; q += 4) {
      const Butterfly b(load(xr, xi, q + s * p), load(xr, xi, q + s * (p + m)), load(xr, xi, q + s * (p + 2 * m)),
                        load(xr, xi, q + s * (p + 3 * m)), tw);
      for (int t = 0; t < 4; ++t) store(yr, yi, q + s * (4 * p + t), b.out[t]);
    }
  }
}

// The first stage (stride 1): four butterflies side by side, their outputs transposed into place.
void radix4First(int length, const float* __restrict w, const float* __restrict xr, const float* __restrict xi,
                 float* __restrict yr, float* __restrict yi) {
  const int m = length / 4;
  for (int p = 0; p < m; p += 4) {
    const Complex4 tw[3] = {load(w, w + m, p), load(w + 2 * m, w + 3 * m, p), load(w + 4 * m, w + 5 * m, p)};
    const Butterfly b(load(xr, xi, p), load(xr, xi, p + m), load(xr, xi, p + 2 * m), load(xr, xi, p + 3 * m), tw);
    Float4 re[4] = {b.out[0].re, b.out[1].re, b.out[2].re, b.out[3].re};
    Float4 im[4] = {b.out[0].im, b.out[1].im, b.out[2].im, b.out[3].im};
    transpose(re);
    transpose(im);
    for (int l = 0; l < 4; ++l) {
      store4(yr + 4 * (p + l), re[l]);
      store4(yi + 4 * (p + l), im[l]);
    }
  }
}

// The last stage when the half length is an odd power of two: pairs, no twiddles.
void radix2Last(int stride, const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
                float* __restrict yi) {
  for (int q = 0; q < stride; q += 4) {
    const Complex4 a = load(xr, xi, q), b = load(xr, xi, q + stride);
    store(yr, yi, q, a + b);
    store(yr, yi, q + stride, a - b);
  }
}

}  // namespace

RealFft::RealFft(int size) : size_(size), half_(size / 2), cosines_(size_t(half_)), sines_(size_t(half_)) {
  assert(size >= 32 && (size & (size - 1)) == 0);
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  for (int n = half_, s = 1; n > 1; s *= 4, n /= 4) {
    Stage stage{n, s, {}};
    if (n >= 4) {
      const int m = n / 4;
      stage.twiddles.resize(size_t(6 * m));
      for (int p = 0; p < m; ++p)
        for (int t = 1; t <= 3; ++t) {
          stage.twiddles[size_t((2 * t - 2) * m + p)] = float(std::cos(kTwoPi * t * p / n));
          stage.twiddles[size_t((2 * t - 1) * m + p)] = float(-std::sin(kTwoPi * t * p / n));
        }
    }
    stages_.push_back(std::move(stage));
  }
  for (int k = 0; k < half_; ++k) {
    cosines_[size_t(k)] = float(std::cos(kTwoPi * k / size));
    sines_[size_t(k)] = float(std::sin(kTwoPi * k / size));
  }
  // One spare element past the end: the separating pass reads bin half_ as bin 0's partner.
  for (auto* v : {&ar_, &ai_, &br_, &bi_}) v->resize(size_t(half_ + 4));
}

bool RealFft::complexForward(float* xr, float* xi, float* yr, float* yi) const {
  bool inY = false;
  for (const Stage& st : stages_) {
    if (st.length == 2)
      radix2Last(st.stride, xr, xi, yr, yi);
    else if (st.stride == 1)
      radix4First(st.length, st.twiddles.data(), xr, xi, yr, yi);
    else
      radix4Strided(st.length, st.stride, st.twiddles.data(), xr, xi, yr, yi);
    std::swap(xr, yr);
    std::swap(xi, yi);
    inY = !inY;
  }
  return inY;
}

void RealFft::forward(const float* in, float* re, float* im) {
  const int h = half_;
  for (int m = 0; m < h; m += 4) {  // even samples to the real parts, odd ones to the imaginary
    const Float4 a = load4(in + 2 * m), b = load4(in + 2 * m + 4);
    store4(&ar_[size_t(m)], __builtin_shufflevector(a, b, 0, 2, 4, 6));
    store4(&ai_[size_t(m)], __builtin_shufflevector(a, b, 1, 3, 5, 7));
  }
  const bool inY = complexForward(ar_.data(), ai_.data(), br_.data(), bi_.data());
  float* zr = inY ? br_.data() : ar_.data();
  float* zi = inY ? bi_.data() : ai_.data();
  zr[h] = zr[0];
  zi[h] = zi[0];
  // The even samples' spectrum E and the odd samples' O out of Z and its mirror; X = E + w^k O.
  const Float4 half = splat4(0.5f);
  for (int k = 0; k < h; k += 4) {
    const Float4 ar = load4(zr + k), ai = load4(zi + k);
    const Float4 br = reverse4(load4(zr + h - k - 3)), bi = -reverse4(load4(zi + h - k - 3));
    const Float4 er = (ar + br) * half, ei = (ai + bi) * half;
    const Float4 odr = (ai - bi) * half, odi = (br - ar) * half;
    const Float4 c = load4(cosines_.data() + k), s = load4(sines_.data() + k);
    store4(re + k, er + c * odr + s * odi);
    store4(im + k, ei + c * odi - s * odr);
  }
  re[h] = zr[0] - zi[0];
  im[h] = 0.0f;
}

void RealFft::inverse(const float* re, const float* im, float* out) {
  const int h = half_;
  // Z = E + iO, written with real and imaginary parts swapped: the forward transform of the
  // swapped spectrum is the inverse transform, swapped.
  for (int k = 0; k < h; k += 4) {
    const Float4 ar = load4(re + k), ai = load4(im + k);
    const Float4 br = reverse4(load4(re + h - k - 3)), bi = -reverse4(load4(im + h - k - 3));
    const Float4 er = ar + br, ei = ai + bi, dr = ar - br, di = ai - bi;
    const Float4 c = load4(cosines_.data() + k), s = load4(sines_.data() + k);
    const Float4 odr = dr * c - di * s, odi = dr * s + di * c;
    store4(ai_.data() + k, er - odi);
    store4(ar_.data() + k, ei + odr);
  }
  ai_[0] = re[0] + re[h];
  ar_[0] = re[0] - re[h];
  const bool inY = complexForward(ar_.data(), ai_.data(), br_.data(), bi_.data());
  const float* yr = inY ? br_.data() : ar_.data();
  const float* yi = inY ? bi_.data() : ai_.data();
  for (int m = 0; m < h; m += 4) {
    const Float4 even = load4(yi + m), odd = load4(yr + m);
    store4(out + 2 * m, __builtin_shufflevector(even, odd, 0, 4, 1, 5));
    store4(out + 2 * m + 4, __builtin_shufflevector(even, odd, 2, 6, 3, 7));
  }
}

}  // namespace engine
