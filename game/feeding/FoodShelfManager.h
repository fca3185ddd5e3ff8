#pragma once
#include "engine/core/Component.h"
#include "game/core/IGameManager.h"

namespace game {

// Lays out the supermarket shelves; the shop itself comes with the feeding work.
class FoodShelfManager : public engine::Component, public IGameManager {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override { status_ = ManagerStatus::Started; }

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
