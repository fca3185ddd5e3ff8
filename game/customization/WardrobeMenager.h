#pragma once
#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/base/WardrobeView.h"

namespace game {

// Dresses the pet; its wardrobe mode comes with the customisation work.
class WardrobeMenager : public engine::Component, public IGameManager, public WardrobeView {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override { status_ = ManagerStatus::Started; }


private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
