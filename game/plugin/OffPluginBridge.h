#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PluginBridge.h"

namespace game {

// No plugin at all, as in development: no advert, no video, no notification.
class OffPluginBridge : public engine::PluginBridge {
public:
  void call(std::string_view, const std::vector<std::string>&) override {}
};

}  // namespace game
