// ScriptedInputs::play: each step through the driver, each check against the world, the
// store and the log.
#include <charconv>
#include <climits>
#include <cmath>

#include "app/ScriptDriver.h"
#include "app/ScriptedInputs.h"
#include "app/ShiftedClock.h"
#include "app/WindowDriver.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Step = ScriptedInputs::Step;

constexpr int kLongestWaitForElement = 600;  // 10 s of frames
constexpr int kDragFrames = 10;
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

engine::OpArg argumentOf(const std::string& word) {
  if (word.empty()) return {};
  int whole = 0;
  if (auto [end, e] = std::from_chars(word.data(), word.data() + word.size(), whole);
      e == std::errc() && end == word.data() + word.size())
    return whole;
  float real = 0;
  if (auto [end, e] = std::from_chars(word.data(), word.data() + word.size(), real);
      e == std::errc() && end == word.data() + word.size())
    return real;
  return word;
}

// A point of the 1080 x 1920 reference screen (from its top-left) in screen pixels.
engine::Vec2 fromReference(float x, float y) {
  return {float(engine::Screen::width()) * x / kReferenceWidth,
          float(engine::Screen::height()) * (1 - y / kReferenceHeight)};
}

// Where a player touches a shown object: its UI box's centre, else its position through the
// main camera.
std::optional<engine::Vec2> shownAt(engine::World& world, const std::string& name) {
  engine::GameObject* object = world.find(name);
  if (!object) return std::nullopt;
  if (const auto* box = object->getComponent<engine::RectTransform>()) return box->screenRect().center();
  if (engine::Camera* camera = engine::Camera::main(world)) {
    const engine::Vec3 p = camera->worldToScreenPoint(object->transform().position());
    return engine::Vec2{p.x, p.y};
  }
  return std::nullopt;
}

class Player {
public:
  Player(ScriptDriver& driver, engine::World& world, const std::string& source, std::string& error)
      : driver_(driver), world_(world), source_(source), error_(error) {}

  bool play(const Step& step) {
    line_ = step.line;
    switch (step.kind) {
      case Step::Kind::Wait: return frames(step.frames);
      case Step::Kind::Click: return click(step.target);
      case Step::Kind::Tap: return tap(fromReference(step.x, step.y));
      case Step::Kind::Drag: return drag(step.from, step.to);
      case Step::Kind::Press: return hold(step.from);
      case Step::Kind::Move: return moveTo(step.to);
      case Step::Kind::Release: return letGo();
      case Step::Kind::Send: return send(step);
      case Step::Kind::Key: driver_.backKey(); return frames(1);
      case Step::Kind::Focus: driver_.focus(step.focused); return frames(1);
      case Step::Kind::Clock: return moveClock(step.seconds);
      case Step::Kind::ExpectShown: return expectShown(step.target, true);
      case Step::Kind::ExpectHidden: return expectShown(step.target, false);
      case Step::Kind::ExpectPref:
        return step.compare == Step::Compare::Equal ? expectPref(step.target, step.argument) : expectBound(step);
      case Step::Kind::ExpectState: return expectState(step.target, step.argument);
      case Step::Kind::ExpectText: return expectText(step.target, step.argument);
      case Step::Kind::ExpectLog: return expectLog(step.argument);
    }
    return fail("a step it cannot play");
  }

private:
  bool fail(const std::string& why) {
    error_ = source_ + ":" + std::to_string(line_) + ": " + why;
    return false;
  }

  bool frames(int count) {
    for (int i = 0; i < count && !world_.hasQuit(); ++i) driver_.frame();
    return true;
  }

  void pointer(engine::Vec2 at, bool held) {
    at_ = at;
    held_ = held;
    driver_.pointer(at, held);
  }

  bool tap(engine::Vec2 at) {
    pointer(at, true);
    driver_.frame();
    pointer(at, false);
    return frames(1);
  }

  // Waits for the object to show, up to 10 s of frames.
  std::optional<engine::Vec2> waitFor(const std::string& name) {
    for (int frame = 0; frame <= kLongestWaitForElement && !world_.hasQuit(); ++frame) {
      if (auto at = shownAt(world_, name)) return at;
      driver_.frame();
    }
    fail("'" + name + "' did not show within " + std::to_string(kLongestWaitForElement) + " frames");
    return std::nullopt;
  }

  bool click(const std::string& name) {
    const auto at = waitFor(name);
    return at && tap(*at);
  }

  std::optional<engine::Vec2> pointOf(const ScriptedInputs::Place& place) {
    if (place.name.empty()) return fromReference(place.x, place.y);
    return waitFor(place.name);
  }

  bool drag(const ScriptedInputs::Place& from, const ScriptedInputs::Place& to) {
    return hold(from) && moveTo(to) && letGo();
  }

  bool hold(const ScriptedInputs::Place& place) {
    const auto at = pointOf(place);
    if (!at) return false;
    pointer(*at, true);
    driver_.frame();
    return true;
  }

  // Held or not, as the pointer was: a finger slides, a mouse hovers.
  bool moveTo(const ScriptedInputs::Place& place) {
    const auto end = pointOf(place);
    if (!end) return false;
    const engine::Vec2 start = at_;
    for (int i = 1; i <= kDragFrames; ++i) {
      pointer(start + (*end - start) * (float(i) / kDragFrames), held_);
      driver_.frame();
    }
    return true;
  }

  bool letGo() {
    pointer(at_, false);
    return frames(1);
  }

  bool send(const Step& step) {
    engine::GameObject* object = world_.find(step.target);
    if (!object) {
      error_ = "no active object '" + step.target + "' to send " + step.operation + " to";
      return false;
    }
    if (!object->sendMessage(step.operation, argumentOf(step.argument))) {
      error_ = "'" + step.target + "' has no operation " + step.operation;
      return false;
    }
    return frames(1);
  }

  bool moveClock(int64_t seconds) {
    if (!driver_.clock()) return fail("this run has no device clock a script may move");
    driver_.clock()->advance(seconds);
    return true;
  }

  bool expectShown(const std::string& name, bool shown) {
    engine::GameObject* object = world_.findAny(name);
    if (!object) return fail("expected '" + name + "' " + (shown ? "shown" : "hidden") + ", but there is none");
    if (object->activeInHierarchy() == shown) return true;
    return fail("expected '" + name + "' " + (shown ? "shown, but it is hidden" : "hidden, but it is shown"));
  }

  // The stored value read as each type it could be; a key of another type answers the default.
  bool expectPref(const std::string& key, const std::string& value) {
    const engine::Prefs& prefs = engine::Prefs::active();
    if (!prefs.hasKey(key)) return fail("expected '" + key + "' stored as " + value + ", but it is not stored");
    const engine::OpArg wanted = argumentOf(value);
    if (const int* whole = std::get_if<int>(&wanted); whole && prefs.getInt(key, INT_MIN) == *whole) return true;
    if (const auto* real = std::get_if<float>(&wanted); real && std::fabs(prefs.getFloat(key, NAN) - *real) < 1e-4f)
      return true;
    if (const int* whole = std::get_if<int>(&wanted); whole && prefs.getFloat(key, NAN) == float(*whole)) return true;
    if (prefs.getString(key, "\x01") == value) return true;
    return fail("expected '" + key + "' stored as " + value + ", but it is " + storedText(prefs, key));
  }

  bool expectBound(const Step& step) {
    const engine::Prefs& prefs = engine::Prefs::active();
    const bool above = step.compare == Step::Compare::Above;
    const std::string wanted = std::string(above ? "above " : "below ") + step.argument;
    if (!prefs.hasKey(step.target)) return fail("expected '" + step.target + "' " + wanted + ", but it is not stored");
    const float bound = std::stof(step.argument);
    float stored = prefs.getFloat(step.target, NAN);
    if (std::isnan(stored) && prefs.getInt(step.target, INT_MIN) != INT_MIN) stored = float(prefs.getInt(step.target));
    if (above ? stored > bound : stored < bound) return true;
    return fail("expected '" + step.target + "' " + wanted + ", but it is " + storedText(prefs, step.target));
  }

  bool expectState(const std::string& name, const std::string& state) {
    engine::GameObject* object = world_.findAny(name);
    const engine::Animator* animator = object ? object->getComponent<engine::Animator>() : nullptr;
    if (!animator) return fail("expected '" + name + "' in state '" + state + "', but it has no animation");
    if (animator->currentStateName() == state) return true;
    return fail("expected '" + name + "' in state '" + state + "', but it is in '" + animator->currentStateName() + "'");
  }

  bool expectText(const std::string& name, const std::string& words) {
    engine::GameObject* object = world_.findAny(name);
    const engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr;
    if (!text) return fail("expected '" + name + "' to show '" + words + "', but it has no text");
    if (text->text() == words) return true;
    return fail("expected '" + name + "' to show '" + words + "', but it shows '" + text->text() + "'");
  }

  static std::string storedText(const engine::Prefs& prefs, const std::string& key) {
    if (const int whole = prefs.getInt(key, INT_MIN); whole != INT_MIN) return std::to_string(whole);
    if (const float real = prefs.getFloat(key, NAN); !std::isnan(real)) return std::to_string(real);
    return "'" + prefs.getString(key) + "'";
  }

  bool expectLog(const std::string& words) {
    if (engine::Log::contains(words)) return true;
    return fail("expected a log line with '" + words + "', but none has it");
  }

  ScriptDriver& driver_;
  engine::World& world_;
  const std::string& source_;
  std::string& error_;
  int line_ = 0;
  engine::Vec2 at_{};
  bool held_ = false;
};

}  // namespace

bool ScriptedInputs::play(ScriptDriver& driver, engine::World& world, std::string& error) const {
  Player player(driver, world, source_, error);
  for (const Step& step : steps_) {
    // A closed window or a SIGTERM ends the script as it ends the game: the quit has run.
    if (world.hasQuit()) return true;
    if (!player.play(step)) return world.hasQuit();
  }
  return true;
}

bool ScriptedInputs::play(engine::SdlApp& app, engine::World& world, std::string& error) const {
  WindowDriver driver(app);
  return play(driver, world, error);
}

}  // namespace app
