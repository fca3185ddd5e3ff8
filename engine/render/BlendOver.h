#pragma once
#include <cstdint>

namespace engine {

// `count` straight-alpha pixels put down over opaque ones (a window's own pixels), each channel
// rounded to the nearest of (source x alpha + under x (255 - alpha)) / 255 and the fourth byte,
// at `alphaAt`, left full. Both rows hold their channels in the same order. Clear pixels are
// passed over and opaque ones copied, four at a time where the CPU can: most of a picture's
// pixels are one or the other.
void blendOver(const std::uint8_t* from, std::uint8_t* onto, int count, int alphaAt);

}  // namespace engine
