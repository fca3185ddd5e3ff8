#pragma once
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Keeps every address it is given, for tests and headless runs.
class RecordingUrlOpener : public UrlOpener {
public:
  void open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }

private:
  std::vector<std::string> opened_;
};

}  // namespace engine
