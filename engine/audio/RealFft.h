#pragma once
#include <vector>

namespace engine {

// Fourier transform of a real signal whose length is a power of two (16 and up): a complex
// transform of half the length on the even and odd samples, then one pass that separates
// them. Four-at-a-time radix-4 stages in split real/imaginary arrays; every twiddle and
// buffer is made in the constructor, so forward() and inverse() never allocate.
class RealFft {
public:
  explicit RealFft(int size);

  int size() const { return size_; }
  // `in` holds size() samples; re and im get bins 0..size()/2.
  void forward(const float* in, float* re, float* im);
  // Bins 0..size()/2 back to size() samples, unscaled: the signal comes out size() times
  // as large. Bin 0's and the last bin's imaginary parts are ignored.
  void inverse(const float* re, const float* im, float* out);

private:
  struct Stage {
    int length = 0;  // of the sub-transforms this stage splits
    int stride = 0;  // between their elements
    std::vector<float> twiddles;  // per butterfly p: w^p, w^2p, w^3p as re/im planes of `length / 4`
  };
  // The complex transform of half_ points in xr/xi; returns which of (x, y) holds it.
  bool complexForward(float* xr, float* xi, float* yr, float* yi) const;

  int size_;
  int half_;
  std::vector<Stage> stages_;
  std::vector<float> cosines_, sines_;  // of 2 pi k / size, k < half_
  std::vector<float> ar_, ai_, br_, bi_;
};

}  // namespace engine
