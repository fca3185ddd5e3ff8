#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/FakeClock.h"
#include "engine/prefs/Prefs.h"

namespace engine {

class Input;

// A headless world for tests and scripted runs: a preference store (its own in memory, one it is
// given to own, or one the caller keeps), a settable clock, and helpers that step frames and act
// like a player. Makes its store and clock the process's active ones for its lifetime.
class Harness {
public:
  // A display frame: input scripts and the frame-by-frame tests move at the pace of a real
  // screen. The game's test harness steps one physics step (0.02 s) instead; see its header.
  static constexpr float kFrame = 1.f / 60.f;

  Harness();
  explicit Harness(std::unique_ptr<Prefs> store);
  // The store stays the caller's and must outlive the harness.
  explicit Harness(Prefs& store);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  World& world() { return *world_; }
  Prefs& prefs() { return *prefs_; }
  FakeClock& clock() { return clock_; }
  Input& input();

  void step(int frames = 1, float dt = kFrame);
  // Runs frames of dt until `seconds` of game time have passed.
  void advance(float seconds, float dt = kFrame);
  // Loads a scene and runs the frame that builds it.
  void load(int buildIndex);
  void load(std::string_view sceneName);

  // The object by name, active or not; fails the caller's expectations loudly when missing.
  GameObject& object(std::string_view name);
  // Where a player would touch the object: the centre of its UI rectangle, else its
  // position seen through the main camera.
  Vec2 screenPointOf(GameObject& object);

  // Pointer actions, each sampled at the next frame's input phase.
  void press(Vec2 screenPoint);
  void press(std::string_view objectName) { press(screenPointOf(object(objectName))); }
  void dragTo(Vec2 screenPoint);
  void release();
  // Press, one frame, release, one frame.
  void tap(Vec2 screenPoint);
  void tap(std::string_view objectName) { tap(screenPointOf(object(objectName))); }
  void backKey();
  // Queues a focus change and runs the frame that delivers it.
  void focus(bool focused);
  // The app goes away for `seconds`: focus lost, the clock moves on, focus back.
  void awayFor(int64_t seconds);

private:
  std::unique_ptr<Prefs> ownStore_;
  Prefs* prefs_;
  FakeClock clock_;
  std::unique_ptr<World> world_;
  Vec2 pointer_{};
};

}  // namespace engine
