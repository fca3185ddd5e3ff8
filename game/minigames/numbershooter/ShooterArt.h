#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// The number shooter's pictures (assets/art/minigames/numbershooter/).
struct ShooterArt {
  static constexpr std::string_view background = "minigames/numbershooter/background";
  static constexpr std::string_view ship = "minigames/numbershooter/ship";
  static constexpr std::string_view bullet = "minigames/numbershooter/bullet";
  // A block's colour steps up every two lives, so the player sees at a glance how tough it is.
  static std::string_view blockFor(int32_t lives);
};

}  // namespace game
