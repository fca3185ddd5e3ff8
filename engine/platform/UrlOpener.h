#pragma once
#include <string>

namespace engine {

// Hands an already checked http(s) address to the desktop (browser or store app).
class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace engine
