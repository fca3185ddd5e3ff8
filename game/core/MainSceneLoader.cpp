/*
 * Holds the background load that the loaders share: WaitSec, supplied by the subclass, is started
 * first, and a press then lets the loaded scene take over. A press with no load under way only
 * hides the button.
 */
#include "game/core/MainSceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/World.h"

namespace game {

void MainSceneLoader::ClickButton() {
  if (asyncOperation) asyncOperation->allowActivation = true;
  setShown(ButtonClick, false);
}

void MainSceneLoader::onStart() {
  startRoutine(WaitSec(), "WaitSec");
  setShown(ButtonClick, false);
}

void MainSceneLoader::loadMainScene(bool allowActivation) {
  asyncOperation = world().loadSceneAsync("MainScene");
  asyncOperation->allowActivation = allowActivation;
}

void MainSceneLoader::setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace game
