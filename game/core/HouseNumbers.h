#pragma once
#include <string>

namespace game {

// What no play may break of the loaded house's numbers, as they are in memory: every meter
// finite within 0..100, coins and xp not below 0 (xp finite), every food count not below 0.
// Empty when all holds, else what broke in words. Managers not loaded are not looked at.
std::string brokenHouseNumbers();

}  // namespace game
