/*
 * Drives a world without a display by ticking it frame by frame and feeding it input, focus
 * changes and clock jumps. Pointer calls only set state that a later frame reads, while loading,
 * tapping and focus changes also run the frames they need. The last pointer position is remembered
 * so that a release happens where the pointer was.
 */
#include "engine/backend/headless/Harness.h"

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Harness::Harness() : Harness(Prefs::inMemory()) {}

// The delegated constructor keeps a pointer to the store; moving the unique_ptr afterwards does
// not move the store itself. The argument must not be null.
Harness::Harness(std::unique_ptr<Prefs> store) : Harness(*store) { ownStore_ = std::move(store); }

Harness::Harness(Prefs& store) : prefs_(&store), world_(std::make_unique<World>()) {
  Prefs::setActive(prefs_);
  Clock::setActive(&clock_);
  world_->system<Input>();
}

Harness::~Harness() {
  // The world goes first, while the clock and preferences are still active for anything its
  // teardown uses.
  world_.reset();
  Clock::setActive(nullptr);
  Prefs::setActive(nullptr);
}

Input& Harness::input() { return world_->system<Input>(); }

void Harness::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world_->tick(dt);
}

// Frames are whole, so the end may be overshot by part of one. The small tolerance absorbs
// rounding: 0.05 s at 1/60 s is three frames, not a fourth for a tiny remainder. Stops early if
// the world quits.
void Harness::advance(float seconds, float dt) {
  double end = world_->time().time() + seconds;
  while (world_->time().time() + 1e-6 < end && !world_->hasQuit()) world_->tick(dt);
}

void Harness::load(int buildIndex) {
  world_->loadScene(buildIndex);
  step();
}

void Harness::load(std::string_view sceneName) {
  world_->loadScene(sceneName);
  step();
}

GameObject& Harness::object(std::string_view name) {
  if (GameObject* o = world_->findAny(name)) return *o;
  throw std::runtime_error("no object named '" + std::string(name) + "' in the scene");
}

Vec2 Harness::screenPointOf(GameObject& o) {
  if (auto* rect = o.getComponent<RectTransform>()) return rect->screenRect().center();
  if (Camera* camera = Camera::main(*world_)) {
    Vec3 p = camera->worldToScreenPoint(o.transform().position());
    return {p.x, p.y};
  }
  throw std::runtime_error("no camera to find '" + o.name() + "' on screen");
}

void Harness::press(Vec2 screenPoint) {
  pointer_ = screenPoint;
  input().setPointer(pointer_, true);
}

void Harness::dragTo(Vec2 screenPoint) {
  pointer_ = screenPoint;
  input().setPointer(pointer_, true);
}

void Harness::release() { input().setPointer(pointer_, false); }

void Harness::tap(Vec2 screenPoint) {
  press(screenPoint);
  // Without a frame between them, the release would overwrite the press before any frame saw it.
  step();
  release();
  step();
}

void Harness::backKey() { input().pressBack(); }

void Harness::focus(bool focused) {
  world_->postFocus(focused);
  step();
}

// Focus loss is delivered before the clock jumps and its return after, so the world can measure
// the gap. Its own time moves by just two frames.
void Harness::awayFor(int64_t seconds) {
  focus(false);
  clock_.advance(seconds);
  focus(true);
}

}  // namespace engine
