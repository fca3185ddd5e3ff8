/*
 * Collects the manager components of its own object into static pointers and starts them in a
 * fixed order. Creation fills the pointers and the sequence, then a routine starts each manager
 * and waits until all report Started before it marks the startup finished. A refusal or an
 * exception leads to the halt instead, which records the message, makes the prefs read-only,
 * switches off the rest of the scene and shows the error panel.
 */
#include "game/core/Managers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerManager.h"
#include "game/core/PrefsManager.h"
#include "game/core/StartupError.h"
#include "game/customization/ArrangementManager.h"
#include "game/customization/WardrobeMenager.h"
#include "game/data/CoinManager.h"
#include "game/data/DatabaseManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/LevelManager.h"
#include "game/feeding/FoodShelfManager.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {
constexpr const char* kStartupErrorPanel = "StartupErrorPanel";
constexpr const char* kMessage = "Message";
}  // namespace

DatabaseManager* Managers::database_ = nullptr;
PlayerManager* Managers::player_ = nullptr;
CoinManager* Managers::coin_ = nullptr;
LevelManager* Managers::level_ = nullptr;
InventoryManager* Managers::inventory_ = nullptr;
PrefsManager* Managers::prefs_ = nullptr;
RoomManager* Managers::room_ = nullptr;
FoodShelfManager* Managers::foodShelf_ = nullptr;
ArrangementManager* Managers::arrangement_ = nullptr;
WardrobeMenager* Managers::wardrobe_ = nullptr;

// Forgets the pointers without destroying anything, since they only refer to components found on
// the game object.
void Managers::resetStatics() {
  database_ = nullptr;
  player_ = nullptr;
  coin_ = nullptr;
  level_ = nullptr;
  inventory_ = nullptr;
  prefs_ = nullptr;
  room_ = nullptr;
  foodShelf_ = nullptr;
  arrangement_ = nullptr;
  wardrobe_ = nullptr;
}

void Managers::onCreate() {
  engine::Application::setOrientation(engine::Orientation::Portrait);
  engine::GameObject& o = gameObject();
  // A manager that is not on this object leaves its pointer null and is left out of the start
  // sequence below.
  database_ = o.getComponent<DatabaseManager>();
  player_ = o.getComponent<PlayerManager>();
  coin_ = o.getComponent<CoinManager>();
  level_ = o.getComponent<LevelManager>();
  inventory_ = o.getComponent<InventoryManager>();
  prefs_ = o.getComponent<PrefsManager>();
  room_ = o.getComponent<RoomManager>();
  foodShelf_ = o.getComponent<FoodShelfManager>();
  arrangement_ = o.getComponent<ArrangementManager>();
  wardrobe_ = o.getComponent<WardrobeMenager>();

  // The start order is a contract: later managers read the ones started before them.
  _startSequence.clear();
  for (IGameManager* m : std::initializer_list<IGameManager*>{
           prefs_, player_, database_, coin_, level_, inventory_, room_, foodShelf_, arrangement_, wardrobe_})
    if (m) _startSequence.push_back(m);
  startRoutine(StartupManagers(), "StartupManagers");
}

engine::Routine Managers::StartupManagers() {
  // A refusal that is already set wins, and then no manager is started at all.
  const std::string failure = refusal_.empty() ? startEach() : refusal_;
  if (!failure.empty()) {
    haltStartup(failure);
    co_return;
  }
  co_await engine::wait::next_frame();
  const size_t modules = _startSequence.size();
  size_t ready = 0;
  while (ready < modules) {
    // Counted afresh on each pass, or a manager ready earlier would be added twice. A Startup()
    // that has returned is not enough: with seven of ten Started, the loop waits another frame.
    ready = 0;
    for (IGameManager* m : _startSequence)
      if (m->status() == ManagerStatus::Started) ++ready;
    co_await engine::wait::next_frame();
  }
  startupFinished_ = true;
}

// Stops at the first manager that throws, so those after it are not started. An empty result means
// that each Startup() returned normally.
std::string Managers::startEach() {
  for (IGameManager* m : _startSequence) {
    try {
      m->Startup();
    } catch (const StartupError& error) {
      return error.what();
    } catch (const std::exception& error) {
      // A fault of our own rather than of the data; still no half-started house.
      return std::string("unexpected error: ") + error.what();
    }
  }
  return {};
}

void Managers::haltStartup(const std::string& message) {
  startupFailure_ = message;
  engine::Log::error("The house did not start: " + message);
  // Before anything is switched off, so no disable hook can save a half-started state.
  engine::Prefs::active().setReadOnly(true);
  // Looked up before the scene is switched off, because the sweep needs the pointer to spare the
  // panel.
  engine::GameObject* panel = world().findAny(kStartupErrorPanel);
  stopTheRestOfTheScene(panel);
  if (panel)
    showFailure(*panel, message);
  else
    engine::Log::error(std::string("No ") + kStartupErrorPanel + " in the scene to tell the player");
}

void Managers::stopTheRestOfTheScene(const engine::GameObject* keep) {
  // The managers share this object, which is not deactivated itself, so they are disabled one by
  // one. This component is left enabled.
  for (const auto& component : gameObject().components())
    if (component.get() != this) component->setEnabled(false);
  // The roots are gathered first and switched off afterwards, so nothing that setActive sets off
  // can change the list while it is being walked. Objects of other scenes are left alone.
  std::vector<engine::GameObject*> roots;
  for (const auto& object : world().objects())
    if (object->scene() == gameObject().scene() && !object->transform().parent() && object.get() != &gameObject() &&
        object.get() != keep)
      roots.push_back(object.get());
  for (engine::GameObject* root : roots) root->setActive(false);
}

void Managers::showFailure(engine::GameObject& panel, const std::string& message) {
  panel.setActive(true);
  engine::Transform* words = panel.transform().find(kMessage);
  // A missing child or Text is only logged; the panel has already been activated and stays up
  // without the words.
  engine::Text* text = words ? words->gameObject().getComponent<engine::Text>() : nullptr;
  if (text)
    text->setText("Pocket Critter could not start.\n" + message);
  else
    engine::Log::error(std::string(kStartupErrorPanel) + " has no Text child \"" + kMessage + "\"");
}

}  // namespace game
