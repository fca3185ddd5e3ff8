#pragma once
#include <stdexcept>
#include <string>

namespace game {

// A manager that cannot start (a broken catalogue) throws this from Startup(); the start
// sequence stops there and the player is told in words.
class StartupError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
