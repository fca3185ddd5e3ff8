#pragma once
#include "engine/core/Component.h"
#include "game/base/ArrangementView.h"
#include "game/base/IGameManager.h"

namespace game {

// Furnishes the rooms; arrangement mode comes with the customisation work. The sleep
// meter already reads its panels and light switch.
class ArrangementManager : public engine::Component, public IGameManager, public ArrangementView {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override { status_ = ManagerStatus::Started; }

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
