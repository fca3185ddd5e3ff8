#pragma once
#include "engine/core/Component.h"
#include "game/core/IGameManager.h"

namespace engine {
class Button;
class GameObject;
}

namespace game {

// Furnishes the rooms; arrangement mode comes with the customisation work. The sleep
// meter already reads its panels and light switch.
class ArrangementManager : public engine::Component, public IGameManager {
public:
  ManagerStatus status() const override { return status_; }
  void Startup() override { status_ = ManagerStatus::Started; }

  bool isActiveArrangment = false;
  engine::GameObject* Speeduppanel = nullptr;
  engine::GameObject* ThanksForWatching = nullptr;
  engine::GameObject* Speedup = nullptr;
  engine::GameObject* prekidac = nullptr;
  // Opens arrangement mode; locked while the pet listens.
  engine::Button* EnterArrang = nullptr;

private:
  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
