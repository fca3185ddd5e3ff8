#pragma once

namespace app {

// The game's name as the desktop shows it, and the folder its saved game lives in.
constexpr const char* kProductName = "Pocket Critter";
constexpr const char* kDataFolder = "pocket-critter";

}  // namespace app
