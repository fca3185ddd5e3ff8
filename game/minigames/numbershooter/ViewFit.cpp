/*
 * Looks up the camera size and remover height for a screen shape.
 */
#include "game/minigames/numbershooter/ViewFit.h"

#include <array>

namespace game {
namespace {
struct Band {
  float above;
  float below;
  ViewFit fit;
};
// 3:4 tablets, 9:16 phones, 5:8 phones.
constexpr std::array kBands{
    Band{0.73f, 0.77f, {7.0f, 860}},
    Band{0.55f, 0.575f, {9.3f, 1030}},
    Band{0.61f, 0.635f, {8.4f, 960}},
};
}  // namespace

std::optional<ViewFit> ViewFit::forAspect(float aspect) {
  // The bands do not overlap, so their order is free; 9:16 is 0.5625 and gets 9.3 and 1030.
  for (const Band& band : kBands)
    if (aspect > band.above && aspect < band.below) return band.fit;
  return std::nullopt;
}

}  // namespace game
