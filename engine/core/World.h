#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;

// Owns the objects of the running scenes and drives the frame. All on one thread.
class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this process (the last one made); game code with statics reaches it here.
  static World* current();

  // ---- objects
  // Hooks of objects made while a build runs wait until the build is over; objects made
  // outside one get theirs at the next phase of the frame (or at flushPending()).
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // Runs factory inside a build, so the new objects get their create hooks before this returns.
  GameObject& instantiate(const std::function<GameObject&(World&)>& factory);
  void flushPending();
  void destroy(GameObject& object);
  void destroy(Component& component);
  // The object (with its children) survives scene loads.
  void setPersistent(GameObject& object);
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Any object by name, active or not (for tests and scene wiring).
  GameObject* findAny(std::string_view name) const;
  template <class T>
  T* findComponent() const {
    for (Component* c : order_)
      if (!c->destroyed_ && c->isActiveAndEnabled())
        if (auto t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // ---- scenes
  void registerScene(int buildIndex, std::string name, SceneBuilder builder);
  // Takes effect at the start of the next frame.
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
  int activeSceneIndex() const { return activeScene_; }
  std::string activeSceneName() const;
  int sceneIndexOf(std::string_view name) const;

  // ---- frame
  void tick(float dt) { tick(dt, dt); }
  void tick(float dt, float realDt);
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  // ---- platform events, delivered at the start of the next frame
  void postFocus(bool focused);
  void postQuit();
  // A callback from a plugin: the operation `method` of the object named `target`.
  void postCallback(std::string target, std::string method, std::string arg);
  bool hasQuit() const { return quit_; }
  // A quit asked for that runs at the next frame.
  bool quitPosted() const;
  void setReportFocusAtStart(bool report) { reportFocusAtStart_ = report; }

  // ---- systems
  template <class T>
  T& system() {
    auto it = systemIndex_.find(typeid(T));
    if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systemIndex_[typeid(T)] = owned.get();
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

private:
  friend class GameObject;
  friend class Component;
  struct PlatformEvent {
    enum class Kind { Focus, Quit, Callback } kind;
    bool focused = false;
    std::string target, method, arg;
  };
  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };
  struct PendingLoad {
    std::shared_ptr<SceneLoad> op;
  };

  void componentAdded(Component& c);
  void runCreate(Component& c);
  void runEnable(Component& c);
  void runDisable(Component& c);
  void birth(GameObject& object);
  void applySceneLoad();
  void buildScene(int index);
  void unloadScene(bool includePersistent);
  void disableTree(GameObject& o);
  void deliverEvents();
  void deliverFocus(bool focused);
  void physics(float scaledDt);
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  void endOfFrame();
  void destroyNow(GameObject& object);
  void collectDestroyed();
  void queueLoad(int index, bool async, std::shared_ptr<SceneLoad>* out);
  void purgeComponent(Component& c);
  // By index: a system may be created while the systems run their phase.
  template <class F>
  void eachSystem(F f) {
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
  }

  Time time_;
  RoutineScheduler routines_{time_};
  InvokeScheduler invokes_{time_};
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> order_;  // every live component in creation order
  std::vector<GameObject*> unborn_;
  int buildDepth_ = 0;
  std::map<int, SceneEntry> scenes_;
  std::deque<PendingLoad> loads_;
  int activeScene_ = -1;
  int buildingScene_ = -1;
  std::vector<PlatformEvent> events_;
  std::vector<PlatformEvent> delivering_;
  std::vector<std::unique_ptr<System>> systems_;
  std::map<std::type_index, System*> systemIndex_;
  double physicsAccumulator_ = 0;
  bool destroyPending_ = false;
  bool quit_ = false;
  bool reportFocusAtStart_ = true;
  bool focusReported_ = false;
};

}  // namespace engine
