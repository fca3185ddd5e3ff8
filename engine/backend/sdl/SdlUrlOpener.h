#pragma once
#include <string>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Hands addresses to the desktop's browser through SDL (which starts it directly, no shell).
class SdlUrlOpener : public UrlOpener {
public:
  void open(const std::string& url) override;
};

}  // namespace engine
