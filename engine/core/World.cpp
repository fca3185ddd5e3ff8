/*
 * Runs the game one frame at a time: tick() goes through its numbered phases, calling component
 * hooks in creation order with the systems in between. New objects wait in unborn_ until
 * flushPending() brings them to life, and destroyed ones are only marked until collectDestroyed()
 * purges and frees them. Scene loads and platform events are queued as well and applied near the
 * start of a tick. This deferral lets the loops over order_ go on while hooks create and destroy
 * things.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Summed frame times can land a hair below a full step; the slack lets that step run now instead
// of a frame later.
constexpr double kStepSlack = 1e-6;
// Adding 0.5 before the cast rounds to nearest, so a quotient just under a whole number doesn't
// lose a step.
constexpr int kMaxStepsPerFrame = int(Time::kMaxPhysicsPerFrame / Time::kPhysicsStep + 0.5f);

GameObject& rootOf(GameObject& o) {
  Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}
}  // namespace

World::World() { g_current = this; }

World::~World() {
  // Hooks run in here, so g_current is cleared only afterwards and they can still reach the world
  // through current().
  unloadScene(true);
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, Transform* parent) {
  // Outside a scene build the object belongs to the active scene, which is -1 before the first
  // load.
  int scene = buildingScene_ >= 0 ? buildingScene_ : activeScene_;
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), scene));
  GameObject& o = *objects_.back();
  unborn_.push_back(&o);
  if (parent) o.transform().setParent(parent, false);
  return o;
}

GameObject& World::instantiate(const std::function<GameObject&(World&)>& factory) {
  // Builds can nest: inside another one the depth stays above zero, flushPending() returns at
  // once, and the new objects' hooks wait for the outermost build.
  ++buildDepth_;
  GameObject& made = factory(*this);
  --buildDepth_;
  flushPending();
  return made;
}

void World::flushPending() {
  if (buildDepth_ > 0) return;
  while (!unborn_.empty()) {
    std::vector<GameObject*> batch;
    // Hooks may create more objects, which would invalidate a loop over unborn_ itself. They land
    // in the emptied list and the outer loop picks them up.
    batch.swap(unborn_);
    for (GameObject* o : batch) birth(*o);
  }
}

void World::birth(GameObject& o) {
  o.born_ = true;
  if (o.activeInHierarchy()) o.becomeActive();
}

void World::componentAdded(Component& c) {
  order_.push_back(&c);
  GameObject& o = c.gameObject();
  // On an unborn or inactive object the component is only entered in order_; no hook runs here.
  if (!o.born_ || !o.activeInHierarchy()) return;
  runCreate(c);
  if (c.enabled_) runEnable(c);
}

void World::runCreate(Component& c) {
  if (c.created_) return;
  c.created_ = true;
  c.onCreate();
}

void World::runEnable(Component& c) {
  runCreate(c);
  // Checked after runCreate() because the create hook may have disabled the component or its
  // object. live_ is set before onEnable(), so a nested call can't enable it twice.
  if (c.live_ || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
  c.live_ = true;
  c.onEnable();
}

// Only a component whose enable hook ran hears the matching disable.
void World::runDisable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.onDisable();
}

void World::destroy(GameObject& object) {
  // Only marks the object: the find methods skip it from now on, but its memory and components
  // stay until collectDestroyed().
  object.destroyPending_ = true;
  destroyPending_ = true;
}

void World::destroy(Component& component) {
  component.doomed_ = true;
  destroyPending_ = true;
}

// The flag goes on the root because unloadScene() looks at roots only.
void World::setPersistent(GameObject& object) { rootOf(object).persistent_ = true; }

GameObject* World::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyPending_ && o->name() == name) return o.get();
  return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyPending_ && o->name() == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyPending_ && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && !o->destroyPending_ && o->tag() == tag) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- destruction

void World::purgeComponent(Component& c) {
  // The order matters: routines and invokes are stopped after the disable hook, so those it starts
  // are stopped too. onDestroy() goes only to components that were created, and the systems hear
  // of it while the component still exists.
  runDisable(c);
  routines_.stopAll(c);
  invokes_.cancel(c);
  if (c.created_) c.onDestroy();
  eachSystem([&](System& s) { s.componentDestroyed(c); });
  c.destroyed_ = true;
}

void World::destroyNow(GameObject& o) {
  // A copy, since hooks of the children may change the parent's list. Children are purged before
  // their parent; nothing is freed here, only flagged for collectDestroyed().
  std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) destroyNow(child->gameObject());
  for (size_t i = 0; i < o.components_.size(); ++i)
    if (!o.components_[i]->destroyed_) purgeComponent(*o.components_[i]);
  o.activeInHierarchy_ = false;
  o.destroyPending_ = true;
  o.purged_ = true;
}

void World::collectDestroyed() {
  if (!destroyPending_) return;
  destroyPending_ = false;
  // Whole objects first (their children go with them), then single components.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (!o.destroyPending_ || o.purged_) continue;
    // With parent and child both marked, the child is passed over here and destroyNow() on the
    // parent reaches it.
    bool parentDoomed = o.transform().parent() && o.transform().parent()->gameObject().destroyPending_;
    if (!parentDoomed) destroyNow(o);
  }
  for (const auto& o : objects_) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.doomed_ && !c.destroyed_) purgeComponent(c);
    }
  }
  // The raw pointers go first: the test reads destroyed_ from the components, which are freed just
  // below.
  std::erase_if(order_, [](Component* c) { return c->destroyed_; });
  std::erase_if(unborn_, [](GameObject* o) { return o->destroyPending_; });
  for (const auto& o : objects_)
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
  // A surviving parent must drop its doomed child before the child is freed, or it would keep a
  // dangling Transform pointer.
  for (const auto& o : objects_)
    if (o->destroyPending_ && o->transform().parent() && !o->transform().parent()->gameObject().destroyPending_)
      o->transform().parent()->detachChild(&o->transform());
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
}

// ---------------------------------------------------------------- scenes

void World::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

int World::sceneIndexOf(std::string_view name) const {
  for (const auto& [index, entry] : scenes_)
    if (entry.name == name) return index;
  return -1;
}

std::string World::activeSceneName() const {
  auto it = scenes_.find(activeScene_);
  return it == scenes_.end() ? std::string() : it->second.name;
}

void World::queueLoad(int index, bool, std::shared_ptr<SceneLoad>* out) {
  auto op = std::make_shared<SceneLoad>();
  op->index_ = index;
  if (!scenes_.count(index)) {
    Log::error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it has not been registered");
    // Marked done at once, so code polling the handle doesn't wait for a load that will not come.
    op->done_ = true;
  } else {
    loads_.push_back({op});
  }
  if (out) *out = op;
}

void World::loadScene(int buildIndex) { queueLoad(buildIndex, false, nullptr); }

void World::loadScene(std::string_view name) {
  int index = sceneIndexOf(name);
  if (index < 0) {
    Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return;
  }
  loadScene(index);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
  std::shared_ptr<SceneLoad> op;
  queueLoad(buildIndex, true, &op);
  return op;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
  // An unknown name is passed on as -1, leaving the error report to queueLoad().
  return loadSceneAsync(sceneIndexOf(name));
}

void World::applySceneLoad() {
  // At most one load is applied per call, and a front entry without allowActivation holds back
  // those queued behind it.
  if (loads_.empty() || !loads_.front().op->allowActivation) return;
  auto op = loads_.front().op;
  loads_.pop_front();
  unloadScene(false);
  buildScene(op->index_);
  op->done_ = true;
}

void World::buildScene(int index) {
  // Set before the build so that the builder and the create hooks already see the new scene as
  // active.
  activeScene_ = index;
  buildingScene_ = index;
  ++buildDepth_;
  scenes_[index].build(*this);
  --buildDepth_;
  buildingScene_ = -1;
  flushPending();
}

void World::unloadScene(bool includePersistent) {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->transform().parent() && (includePersistent || !o->persistent_)) roots.push_back(o.get());
  // Every object is disabled before any is destroyed, so disable hooks still see the scene.
  for (GameObject* r : roots) disableTree(*r);
  for (GameObject* r : roots) destroyNow(*r);
  // Forces collectDestroyed() past its early return; destroyNow() sets flags on the objects but
  // not this one.
  destroyPending_ = true;
  collectDestroyed();
}

void World::disableTree(GameObject& o) {
  // An unborn object never went active through birth(), so it has nothing to undo.
  if (o.born_ && o.activeInHierarchy()) o.becomeInactive();
  o.activeInHierarchy_ = false;
  for (Transform* c : o.transform().children()) disableTree(c->gameObject());
}

// ---------------------------------------------------------------- events

void World::postFocus(bool focused) { events_.push_back({PlatformEvent::Kind::Focus, focused, {}, {}, {}}); }
bool World::quitPosted() const {
  return std::any_of(events_.begin(), events_.end(), [](const PlatformEvent& e) { return e.kind == PlatformEvent::Kind::Quit; });
}

void World::postQuit() { events_.push_back({PlatformEvent::Kind::Quit, false, {}, {}, {}}); }
void World::postCallback(std::string target, std::string method, std::string arg) {
  events_.push_back({PlatformEvent::Kind::Callback, false, std::move(target), std::move(method), std::move(arg)});
}

void World::deliverFocus(bool focused) {
  // The count is taken up front, so components added by a hook wait for the next pass. Indexing
  // survives the reallocation such an addition can cause.
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i)
    if (order_[i]->created_ && order_[i]->isActiveAndEnabled()) order_[i]->onFocus(focused);
}

void World::deliverEvents() {
  delivering_.clear();
  // Events posted by a handler go into the emptied events_ and wait for the next frame.
  delivering_.swap(events_);
  for (const PlatformEvent& e : delivering_) {
    // A quit drops the rest of the batch: of callback, quit, focus, the focus is not delivered.
    if (quit_) return;
    switch (e.kind) {
      case PlatformEvent::Kind::Focus: deliverFocus(e.focused); break;
      case PlatformEvent::Kind::Callback:
        if (GameObject* target = find(e.target))
          target->sendMessage(e.method, OpArg{e.arg});
        else
          Log::warning("callback " + e.method + " for missing object '" + e.target + "' dropped");
        break;
      case PlatformEvent::Kind::Quit: {
        const size_t n = order_.size();
        for (size_t i = 0; i < n; ++i)
          if (order_[i]->created_ && order_[i]->isActiveAndEnabled()) order_[i]->onQuit();
        unloadScene(true);
        quit_ = true;
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- frame

void World::physics(float scaledDt) {
  physicsAccumulator_ += scaledDt;
  int steps = 0;
  while (physicsAccumulator_ + kStepSlack >= Time::kPhysicsStep && steps < kMaxStepsPerFrame) {
    physicsAccumulator_ -= Time::kPhysicsStep;
    ++steps;
    time_.inPhysics_ = true;
    ++time_.physicsSteps_;
    const size_t n = order_.size();
    // Only created_ is asked for, not started_: physics comes before runStarts(), so a new
    // component can get a physics step before its onStart().
    for (size_t i = 0; i < n; ++i)
      if (!(order_[i]->emptyHooks_ & Component::kEmptyPhysicsStep) && order_[i]->created_ &&
          order_[i]->isActiveAndEnabled())
        order_[i]->onPhysicsStep();
    eachSystem([](System& s) { s.physicsStep(); });
    routines_.resumeAfterPhysicsStep();
    time_.inPhysics_ = false;
  }
  // Frames longer than the cap drop the rest instead of falling further behind.
  if (steps == kMaxStepsPerFrame) physicsAccumulator_ = std::fmod(physicsAccumulator_, double(Time::kPhysicsStep));
  // A step taken on the slack leaves a tiny negative remainder.
  if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void World::runStarts() {
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = order_[i];
    // A component that is disabled now keeps started_ false and gets onStart() in the first later
    // pass that finds it active. Until then the update loops skip it.
    if (c->created_ && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->onStart();
    }
  }
}

void World::runUpdates() {
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i)
    if (!(order_[i]->emptyHooks_ & Component::kEmptyUpdate) && order_[i]->started_ && order_[i]->isActiveAndEnabled())
      order_[i]->onUpdate();
}

void World::runLateUpdates() {
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i)
    if (!(order_[i]->emptyHooks_ & Component::kEmptyLateUpdate) && order_[i]->started_ &&
        order_[i]->isActiveAndEnabled())
      order_[i]->onLateUpdate();
}

void World::endOfFrame() {
  collectDestroyed();
  // Runs after the collection, so objects destroyed by these routines stay marked until a later
  // one.
  routines_.resumeEndOfFrame();
  flushPending();
}

void World::tick(float dt, float realDt) {
  if (quit_) return;
  // Game time and physics use the scaled value, realtime doesn't: dt 0.02 at timeScale_ 0.5
  // advances time_ by 0.01.
  float scaled = dt * time_.timeScale_;
  ++time_.frame_;
  time_.time_ += scaled;
  time_.delta_ = scaled;
  time_.realtime_ += realDt;
  time_.unscaledDelta_ = realDt;

  applySceneLoad();                       // 1
  flushPending();
  deliverEvents();                        // 2
  if (quit_) return;
  physics(scaled);                        // 3
  flushPending();
  eachSystem([](System& s) { s.input(); });    // 4
  flushPending();
  runStarts();                            // 5
  // Sent once, after the first starts with a scene active, so the receivers have already had
  // onStart().
  if (reportFocusAtStart_ && !focusReported_ && activeScene_ >= 0) {
    focusReported_ = true;
    deliverFocus(true);
  }
  runUpdates();
  flushPending();
  invokes_.runDue();                      // 6
  routines_.resumeFrameWaits();
  flushPending();
  eachSystem([](System& s) { s.animate(); });  // 7
  runLateUpdates();                       // 8
  eachSystem([](System& s) { s.render(); });   // 9
  endOfFrame();                           // 10
}

}  // namespace engine
