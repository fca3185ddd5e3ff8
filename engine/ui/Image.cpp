/*
 * Keeps an image's fill amount within 0 to 1, turning NaN away before the clamp so the previous
 * amount stays.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Image::setFillAmount(float amount) {
  if (std::isnan(amount)) {
    Log::warning("Image '" + gameObject().name() + "': fill amount is not a number; kept");
    return;
  }
  fillAmount_ = cs::clamp01(amount);
}

}  // namespace engine
