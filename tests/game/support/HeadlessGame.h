#pragma once
// A headless run of the game for tests: the game's scenes registered on a fresh world, a
// preference store (in memory unless the test brings one), a fake clock and a recording
// plugin. Every static of the game starts fresh, so each test sees a first run of the app.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/headless/Harness.h"
#include "engine/core/World.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/RecordingPluginBridge.h"
#include "engine/prefs/Prefs.h"

namespace engine {
class Animator;
}

namespace game {
class EatManager;
class PlayManager;
class PlayerManager;
class SleepManager;
class WCManager;
}  // namespace game

namespace support {

// Puts back every static of the game and of the engine services the game uses.
void resetStatics();

// Local clock readings for the fake clock.
engine::LocalDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0);

class HeadlessGame {
public:
  // The store must outlive the game; none gives a fresh in-memory store.
  explicit HeadlessGame(engine::Prefs* store = nullptr);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::World& world() { return harness_->world(); }
  engine::FakeClock& clock() { return harness_->clock(); }
  engine::Prefs& prefs() { return harness_->prefs(); }
  engine::RecordingPluginBridge& plugin() { return *plugin_; }
  // Presses, drags and releases on world objects and screen points.
  engine::Harness& harness() { return *harness_; }

  // The default steps differ from the engine harness's display frame (engine::Harness::kFrame,
  // 1/60 s) on purpose. A step lasts one physics step (0.02 s), so n frames of a game test give the
  // physics n steps: n glide stages, n trigger checks. A run covers long stretches (minutes of
  // needs falling) in coarse frames; a test that looks at what happens between frames steps.
  static constexpr float kStep = 0.02f;
  static constexpr float kRunStep = 0.1f;

  // Asks for the scene and runs the frame that builds it.
  void load(std::string_view scene);
  // Frames of `dt` seconds of game time each.
  void step(int frames = 1, float dt = kStep);
  // Frames of `dt` until `seconds` of game time have passed.
  void run(float seconds, float dt = kRunStep);
  // The start scene up to the press of its button and the frame that shows the house.
  void enterHouseFromStartScene();
  // Focus lost, then regained, each delivered in a frame of its own.
  void loseFocus();
  void regainFocus();
  // Presses and releases the pointer over the centre of a UI object.
  void click(std::string_view objectName);

  game::PlayerManager& player() const;
  game::EatManager& eat() const;
  game::PlayManager& play() const;
  game::SleepManager& sleep() const;
  game::WCManager& wc() const;
  // The pet's animator; while the character's own controller is not among the assets, a
  // plain one with the needs' parameters and states.
  engine::Animator& animator();
  // Text of the UI label of that name.
  std::string textOf(std::string_view objectName) const;

private:
  // First made, last gone: the statics are put back before the world exists and after it is gone.
  struct FreshStatics {
    FreshStatics() { resetStatics(); }
    ~FreshStatics() { resetStatics(); }
  } statics_;
  std::unique_ptr<engine::Harness> harness_;
  std::unique_ptr<engine::RecordingPluginBridge> plugin_;
};

}  // namespace support
