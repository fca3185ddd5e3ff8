#pragma once

namespace engine {
class Button;
class GameObject;
}

namespace game {

// The part of the arrangement manager that the folders below customization/ read: whether
// arrangement mode is on, its entry button, and the sleep speed-up's panels and the light
// switch it keeps.
// ArrangementManager is the one implementation; Managers::arrangementView() hands it down.
class ArrangementView {
public:
  bool isActiveArrangment = false;
  engine::GameObject* Speeduppanel = nullptr;
  engine::GameObject* ThanksForWatching = nullptr;
  engine::GameObject* Speedup = nullptr;
  engine::GameObject* prekidac = nullptr;
  // Opens arrangement mode; locked while the pet listens.
  engine::Button* EnterArrang = nullptr;

protected:
  ~ArrangementView() = default;
};

}  // namespace game
