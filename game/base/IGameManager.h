#pragma once
#include "game/base/ManagerStatus.h"

namespace game {

// The start-up contract of the house's managers: Startup() does the whole start
// synchronously and leaves status at Started.
class IGameManager {
public:
  virtual ~IGameManager() = default;
  virtual ManagerStatus status() const = 0;
  virtual void Startup() = 0;
};

}  // namespace game
