/*
 * Runs the start and end of a house through static state that outlives the component. onCreate()
 * fills house_ through lookUp, puts the lasting managers to sleep and starts a routine that calls
 * Startup() on the managers in order, then waits until all report Started. A refusal or an
 * exception instead makes the store read-only, switches off the rest of the scene and shows the
 * error panel. onDestroy() makes the lasting managers the registry's Coin, Level and Prefs, unless
 * the app is quitting.
 */
#include "game/base/Managers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/StartupError.h"

namespace game {
namespace {
constexpr const char* kStartupErrorPanel = "StartupErrorPanel";
constexpr const char* kMessage = "Message";
}  // namespace

HouseManagers Managers::house_;
engine::GameObject* Managers::object_ = nullptr;
LastingManagers Managers::lasting_;
bool Managers::quitting_ = false;

void Managers::resetStatics() {
  house_ = {};
  object_ = nullptr;
  lasting_ = {};
  quitting_ = false;
}

void Managers::forgetLasting() {
  // A match means the registry is currently answering with the lasting managers, so its entries
  // must go too. A running house has its own Coin and keeps its entries; the null check stops two
  // empty slots from matching.
  if (house_.Coin.manager && house_.Coin.manager == lasting_.Coin.manager) house_ = {};
  lasting_ = {};
}

void Managers::onQuit() { quitting_ = true; }

void Managers::onDestroy() {
  // If another house has already registered itself, its entries must survive the end of this one.
  if (object_ != &gameObject()) return;
  object_ = nullptr;
  if (quitting_) {
    house_ = {};
    return;
  }
  handOverToLasting();
}

// Started while the house's catalogue can still be read (the level table comes from it) and
// after the house's disable hooks have written the store.
void Managers::handOverToLasting() {
  HouseManagers lasting;
  if (lasting_.object) {
    lasting_.object->setActive(true);
    // The same relative order as in onCreate(), Prefs before Coin before Level, since later
    // managers read earlier ones.
    for (IGameManager* m : {lasting_.Prefs.startable, lasting_.Coin.startable, lasting_.Level.startable})
      if (m) m->Startup();
    lasting.Coin = lasting_.Coin;
    lasting.Level = lasting_.Level;
    lasting.Prefs = lasting_.Prefs;
  }
  // Without a lasting object this is an empty set, so every accessor answers nullptr.
  house_ = lasting;
}

void Managers::onCreate() {
  engine::Application::setOrientation(engine::Orientation::Portrait);
  // Without lookUp every slot is null, so the sequence stays empty and start-up finishes with no
  // manager started.
  house_ = lookUp ? lookUp(gameObject()) : HouseManagers{};
  object_ = &gameObject();
  // Asleep while this house runs, so they write nothing over its store.
  if (lasting_.object) lasting_.object->setActive(false);

  // The start order is a contract: later managers read the ones started before them.
  _startSequence.clear();
  for (IGameManager* m : {house_.Prefs.startable, house_.Player.startable, house_.Database.startable,
                          house_.Coin.startable, house_.Level.startable, house_.Inventory.startable,
                          house_.Room.startable, house_.FoodShelf.startable, house_.Arrangement.startable,
                          house_.Wardrobe.startable})
    if (m) _startSequence.push_back(m);
  startRoutine(StartupManagers(), "StartupManagers");
}

engine::Routine Managers::StartupManagers() {
  const std::string failure = refusal_.empty() ? startEach() : refusal_;
  if (!failure.empty()) {
    haltStartup(failure);
    co_return;
  }
  co_await engine::wait::next_frame();
  const size_t modules = _startSequence.size();
  size_t ready = 0;
  while (ready < modules) {
    // Counted afresh each frame, so no manager counts twice: with 9 of 10 Started the loop goes
    // round again.
    ready = 0;
    for (IGameManager* m : _startSequence)
      if (m->status() == ManagerStatus::Started) ++ready;
    co_await engine::wait::next_frame();
  }
  startupFinished_ = true;
}

std::string Managers::startEach() {
  // Stops at the first failure: managers later in the sequence are not started, and earlier ones
  // are not undone here.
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
  // Found before the scene is switched off, so it can be passed on as the one root to spare.
  engine::GameObject* panel = world().findAny(kStartupErrorPanel);
  stopTheRestOfTheScene(panel);
  if (panel)
    showFailure(*panel, message);
  else
    engine::Log::error(std::string("No ") + kStartupErrorPanel + " in the scene to tell the player");
}

void Managers::stopTheRestOfTheScene(const engine::GameObject* keep) {
  // The bootstrap object itself stays active, so its other components are disabled one by one.
  for (const auto& component : gameObject().components())
    if (component.get() != this) component->setEnabled(false);
  // Collected first and switched off afterwards, because disable hooks could change the object
  // list while it is being walked. Roots are enough, as children go inactive with them; objects of
  // other scenes are left alone.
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
  engine::Text* text = words ? words->gameObject().getComponent<engine::Text>() : nullptr;
  if (text)
    text->setText("Pocket Critter could not start.\n" + message);
  else
    engine::Log::error(std::string(kStartupErrorPanel) + " has no Text child \"" + kMessage + "\"");
}

}  // namespace game
