#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SceneLoad;
}  // namespace engine

namespace game {

// What the two loaders share: a spinner, a start button, and the main scene loading in
// the background while the loader scene is shown.
class MainSceneLoader : public engine::Component {
public:
  std::shared_ptr<engine::SceneLoad> asyncOperation;
  engine::GameObject* CircleLoading = nullptr;
  engine::GameObject* ButtonClick = nullptr;

  // The main scene replaces the loader as soon as it has loaded; the button goes.
  virtual void ClickButton();

  void onStart() override;

protected:
  virtual engine::Routine WaitSec() = 0;
  // Starts the background load of the main scene.
  void loadMainScene(bool allowActivation);
  static void setShown(engine::GameObject* object, bool shown);
};

}  // namespace game
