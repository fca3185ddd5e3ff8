#pragma once
#include "engine/core/Component.h"
#include "game/core/IGameManager.h"

namespace game {

// Dresses the pet; its wardrobe mode comes with the customisation work.
class WardrobeMenager : public engine::Component, public IGameManager {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override { status_ = ManagerStatus::Started; }

  bool isActiveWarderobe = false;

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
