// ScriptedInputs::play: each step through the driver, each check against the world, the
// store and the log.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>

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
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HouseNumbers.h"
#include "game/data/CoinLedger.h"

namespace app {
namespace {

using Step = ScriptedInputs::Step;

// Also the longest that expect quit waits for the game to end.
constexpr int kLongestWaitForElement = 600;  // 10 s of frames
// A move is spread over this many frames, so the game sees points along the way and not one jump.
constexpr int kDragFrames = 10;
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

// Picks the type by what uses up the whole word: 5 becomes an int, 0.5 a float, 5x stays text. The
// int is tried first because 5 would also read as a float. A whole number too large for int falls
// through to the float.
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
  // The script counts y from the top and the driver from the bottom, hence the 1 - y. On a 540 x
  // 960 screen the reference point 540 480 becomes x 270 and y 960 * (1 - 0.25) = 720.
  return {float(engine::Screen::width()) * x / kReferenceWidth,
          float(engine::Screen::height()) * (1 - y / kReferenceHeight)};
}

// Where a player touches a shown object: its UI box's centre, else its position through the
// main camera.
std::optional<engine::Vec2> pointOn(engine::World& world, const engine::GameObject& object) {
  if (const auto* box = object.getComponent<engine::RectTransform>()) return box->screenRect().center();
  if (engine::Camera* camera = engine::Camera::main(world)) {
    const engine::Vec3 p = camera->worldToScreenPoint(object.transform().position());
    return engine::Vec2{p.x, p.y};
  }
  return std::nullopt;
}

// Looks once, without running a frame. None means that the object was not found, or that it has no
// UI box and there is no main camera to place it with.
std::optional<engine::Vec2> shownAt(engine::World& world, const std::string& name) {
  engine::GameObject* object = world.find(name);
  if (!object) return std::nullopt;
  return pointOn(world, *object);
}

// The shown button at `choice`, counted round the shown ones in the scene's order.
const engine::GameObject* shownButton(engine::World& world, int choice) {
  int count = 0;
  for (const auto& object : world.objects()) count += object->activeInHierarchy() && object->getComponent<engine::Button>();
  if (count == 0) return nullptr;
  // The remainder keeps a choice in range however few buttons are shown: choice 7 with 3 shown
  // buttons gives 7 % 3 = 1, the second one. The choice must not be negative, which readStep
  // checks. The loop below has to use the same test as the count, and wanted goes down only on
  // objects that pass it.
  int wanted = choice % count;
  for (const auto& object : world.objects())
    if (object->activeInHierarchy() && object->getComponent<engine::Button>() && wanted-- == 0) return object.get();
  return nullptr;
}

// Plays one step at a time and remembers where the pointer is and whether it is held, so that
// press, move and release in separate steps form one gesture. Step methods answer false when the
// step failed, with the reason in the caller's error text. The references it holds must outlive
// it.
class Player {
public:
  Player(ScriptDriver& driver, engine::World& world, const std::string& source, std::string& error)
      : driver_(driver), world_(world), source_(source), error_(error) {}

  // The line is stored first because fail puts it in the message. A kind with no case falls out of
  // the switch and fails.
  bool play(const Step& step) {
    line_ = step.line;
    switch (step.kind) {
      case Step::Kind::Wait: return frames(step.frames);
      case Step::Kind::Click: return step.ifShown ? clickIfShown(step.target) : click(step.target);
      case Step::Kind::Button: return pressButton(step.choice);
      case Step::Kind::Tap: return tap(fromReference(step.x, step.y));
      case Step::Kind::Drag: return drag(step.from, step.to);
      case Step::Kind::Press: return hold(step.from);
      case Step::Kind::Move: return moveTo(step.to);
      case Step::Kind::Release: return letGo();
      case Step::Kind::Send: return sendAsScript(step);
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
      case Step::Kind::ExpectCoins: return expectCoinsByTheRules();
      case Step::Kind::ExpectNumbers: return expectNumbersSound();
      case Step::Kind::ExpectQuit: return expectQuit();
    }
    return fail("a step it cannot play");
  }

private:
  // Answers false so that a step can give its reason and fail in one return statement.
  bool fail(const std::string& why) {
    error_ = source_ + ":" + std::to_string(line_) + ": " + why;
    return false;
  }

  // A quit stops the count early but still answers true: ScriptedInputs::play looks for the quit
  // itself, before the next step and after the last.
  bool frames(int count) {
    for (int i = 0; i < count && !world_.hasQuit(); ++i) driver_.frame();
    return true;
  }

  // Pointer changes in this class go through here, which keeps at_ and held_ in step with what the
  // driver was told.
  void pointer(engine::Vec2 at, bool held) {
    at_ = at;
    held_ = held;
    driver_.pointer(at, held);
  }

  // The frame between the two calls shows the game a held pointer before the release.
  bool tap(engine::Vec2 at) {
    pointer(at, true);
    driver_.frame();
    pointer(at, false);
    return frames(1);
  }

  // Waits for the object to show, up to 10 s of frames.
  std::optional<engine::Vec2> waitFor(const std::string& name) {
    // Looks before running a frame, so an object already shown costs no time. A quit also ends the
    // wait; the message written below is then replaced by the one from quitDuring.
    for (int frame = 0; frame <= kLongestWaitForElement && !world_.hasQuit(); ++frame) {
      if (auto at = shownAt(world_, name)) return at;
      driver_.frame();
    }
    fail("'" + name + "' did not show within " + std::to_string(kLongestWaitForElement) + " frames");
    return std::nullopt;
  }

  // The && keeps tap from reading an empty point when the wait failed.
  bool click(const std::string& name) {
    const auto at = waitFor(name);
    return at && tap(*at);
  }

  // Does not wait: an object that is not shown now counts as success and no frame passes.
  bool clickIfShown(const std::string& name) {
    const auto at = shownAt(world_, name);
    return !at || tap(*at);
  }

  // Having no button to press is not a failure; the step then lets one frame pass, so time still
  // moves on.
  bool pressButton(int choice) {
    const engine::GameObject* button = shownButton(world_, choice);
    const auto at = button ? pointOn(world_, *button) : std::nullopt;
    return at ? tap(*at) : frames(1);
  }

  // An empty name marks a place given by coordinates, which is how the script reader stores one.
  std::optional<engine::Vec2> pointOf(const ScriptedInputs::Place& place) {
    if (place.name.empty()) return fromReference(place.x, place.y);
    return waitFor(place.name);
  }

  // The end place is looked up after the press, so it may be something that appears only once the
  // drag has begun.
  bool drag(const ScriptedInputs::Place& from, const ScriptedInputs::Place& to) {
    return hold(from) && moveTo(to) && letGo();
  }

  bool hold(const ScriptedInputs::Place& place) {
    const auto at = pointOf(place);
    if (!at) return false;
    pointer(*at, true);
    // The pointer stays down when the step ends, for a later move or release to carry on from.
    driver_.frame();
    return true;
  }

  // Held or not, as the pointer was: a finger slides, a mouse hovers.
  bool moveTo(const ScriptedInputs::Place& place) {
    const auto end = pointOf(place);
    if (!end) return false;
    const engine::Vec2 start = at_;
    // Starts at 1 because the pointer is already at the start. From x 100 to x 200 it visits 110,
    // 120 and so on, and the last factor is 10 / 10, which lands on the end.
    for (int i = 1; i <= kDragFrames; ++i) {
      pointer(start + (*end - start) * (float(i) / kDragFrames), held_);
      driver_.frame();
    }
    return true;
  }

  // Lifts at the remembered point, so a release needs no place of its own.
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
    // This frame runs while sendAsScript still allows script moves, so coins that move in it as a
    // result of the message are covered too.
    return frames(1);
  }

  // Coins a script moves by name are its own doing, not play's.
  bool sendAsScript(const Step& step) {
    game::CoinLedger* ledger = world_.findSystem<game::CoinLedger>();
    // A world without a ledger has nothing to tell, and the message is sent all the same.
    if (ledger) ledger->allowScriptMoves(true);
    const bool sent = send(step);
    // Reached whether or not the send worked, which is why the result is kept in a variable first.
    // Returning early would leave the allowance on for the steps that follow.
    if (ledger) ledger->allowScriptMoves(false);
    return sent;
  }

  // Runs no frame, so the world does not tick until a later step runs one.
  bool moveClock(int64_t seconds) {
    if (!driver_.clock()) return fail("this run has no device clock a script may move");
    driver_.clock()->advance(seconds);
    return true;
  }

  bool expectShown(const std::string& name, bool shown) {
    engine::GameObject* object = world_.findAny(name);
    // A missing object fails both checks, so a misspelt name cannot pass as hidden.
    if (!object) return fail("expected '" + name + "' " + (shown ? "shown" : "hidden") + ", but there is none");
    if (object->activeInHierarchy() == shown) return true;
    return fail("expected '" + name + "' " + (shown ? "shown, but it is hidden" : "hidden, but it is shown"));
  }

  // The stored value read as each type it could be; a key of another type answers the default.
  bool expectPref(const std::string& key, const std::string& value) {
    const engine::Prefs& prefs = engine::Prefs::active();
    if (!prefs.hasKey(key)) return fail("expected '" + key + "' stored as " + value + ", but it is not stored");
    const engine::OpArg wanted = argumentOf(value);
    // INT_MIN is the answer for a key that holds no int, so it stands for no match here.
    if (const int* whole = std::get_if<int>(&wanted); whole && prefs.getInt(key, INT_MIN) == *whole) return true;
    // A key that holds no float answers NaN, and a comparison with NaN is false. The tolerance
    // lets a rounded decimal match: 0.3333 is accepted for a stored third, about 0.00003 away.
    if (const auto* real = std::get_if<float>(&wanted); real && std::fabs(prefs.getFloat(key, NAN) - *real) < 1e-4f)
      return true;
    // A whole number in the script may be stored as a float: 50 matches 50.0.
    if (const int* whole = std::get_if<int>(&wanted); whole && prefs.getFloat(key, NAN) == float(*whole)) return true;
    // Compares the word as written, so digits stored as text match too. The default is a control
    // character, which a script word is not expected to be.
    if (prefs.getString(key, "\x01") == value) return true;
    return fail("expected '" + key + "' stored as " + value + ", but it is " + storedText(prefs, key));
  }

  // Above and below are strict, within takes both ends; a stored NaN or a word holds no bound.
  bool expectBound(const Step& step) {
    const engine::Prefs& prefs = engine::Prefs::active();
    const std::string wanted = boundText(step);
    if (!prefs.hasKey(step.target)) return fail("expected '" + step.target + "' " + wanted + ", but it is not stored");
    const double stored = storedNumber(prefs, step.target);
    bool holds = false;
    // Comparisons with NaN are false, so a value that is not a number leaves holds false in each
    // case.
    switch (step.compare) {
      case Step::Compare::Above: holds = stored > step.low; break;
      case Step::Compare::Below: holds = stored < step.high; break;
      // Reached for within, where equal bounds ask for exactly that number.
      default: holds = stored >= step.low && stored <= step.high; break;
    }
    if (holds) return true;
    return fail("expected '" + step.target + "' " + wanted + ", but it is " + storedText(prefs, step.target));
  }

  // Twelve digits keep large whole numbers readable: 2000000000 is written in full, where the
  // stream's default of six would give 2e+09.
  static std::string boundText(const Step& step) {
    const auto written = [](double v) {
      std::ostringstream out;
      out << std::setprecision(12) << v;
      return out.str();
    };
    if (step.compare == Step::Compare::Above) return "above " + written(step.low);
    if (step.compare == Step::Compare::Below) return "below " + written(step.high);
    return "within " + written(step.low) + " and " + written(step.high);
  }

  // A whole number as it is (a float would round coins near the limit), else the number.
  static double storedNumber(const engine::Prefs& prefs, const std::string& key) {
    // Reads the key twice with different defaults. A stored int gives the same answer both times,
    // while a key of another type gives INT_MIN and INT_MAX. One read could not tell a stored
    // INT_MIN from its own default.
    const int low = prefs.getInt(key, INT_MIN), high = prefs.getInt(key, INT_MAX);
    if (low == high) return low;
    return prefs.getFloat(key, NAN);
  }

  // One message covers both a missing object and one without an Animator, as both leave the
  // pointer null. expectText works the same way.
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

  // Tries int, then float, then text, taking the first that does not answer its default.
  static std::string storedText(const engine::Prefs& prefs, const std::string& key) {
    if (const int whole = prefs.getInt(key, INT_MIN); whole != INT_MIN) return std::to_string(whole);
    if (const float real = prefs.getFloat(key, NAN); !std::isnan(real)) return std::to_string(real);
    return "'" + prefs.getString(key) + "'";
  }

  // An empty text from audit means that it found nothing to report; otherwise the text completes
  // the sentence of the failure.
  bool expectCoinsByTheRules() {
    const std::string broken = world_.system<game::CoinLedger>().audit();
    if (broken.empty()) return true;
    return fail("expected coins moved by the rules only, but " + broken);
  }

  bool expectNumbersSound() {
    const std::string broken = game::brokenHouseNumbers();
    if (broken.empty()) return true;
    return fail("expected the house's numbers in their ranges, but " + broken);
  }

  bool expectQuit() {
    for (int frame = 0; frame < kLongestWaitForElement && !world_.hasQuit(); ++frame) driver_.frame();
    // Tested again after the loop because the quit may come in its last frame.
    if (world_.hasQuit()) return true;
    return fail("expected the game to quit, but it went on for " + std::to_string(kLongestWaitForElement) + " frames");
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

// Hands the steps to a Player in order and turns what happened into an outcome. A quit is looked
// for before each step, after a failed step and after the last one, because Player itself does not
// report it. It takes precedence over a failure, so a check that failed because the game had ended
// is told as a quit.
ScriptedInputs::Outcome ScriptedInputs::play(ScriptDriver& driver, engine::World& world, std::string& error) const {
  // A script that checks the coins hears every move from its first step.
  if (std::any_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.kind == Step::Kind::ExpectCoins; }))
    world.system<game::CoinLedger>();
  Player player(driver, world, source_, error);
  // A quit (the Quit button, a closed window, SIGTERM) ends the script as it ends the game.
  for (size_t i = 0; i < steps_.size(); ++i) {
    const bool expected = steps_[i].kind == Step::Kind::ExpectQuit;  // only ever the last step
    // The game has already ended, perhaps during the step before, and that is what this step asks
    // for.
    if (world.hasQuit() && expected) return Outcome::Ended;
    // The quit came during the step before, so that line is named; the first step has none before
    // it and names itself. With 5 steps and i = 2, the step at index 1 is named and 5 - 2 = 3 are
    // unplayed.
    if (world.hasQuit()) return quitDuring(i == 0 ? steps_[0] : steps_[i - 1], steps_.size() - i, error);
    // The failed step did start, so it is not counted among the unplayed ones: with 5 steps and i
    // = 2 that leaves 5 - 2 - 1 = 2.
    if (!player.play(steps_[i])) return world.hasQuit() ? quitDuring(steps_[i], steps_.size() - i - 1, error) : Outcome::Failed;
  }
  // A quit the last step asked for runs at the next frame: it is told all the same.
  const bool quit = world.hasQuit() || world.quitPosted();
  // An expect quit at the end is left out because it has passed by now, which makes the quit the
  // wanted ending.
  if (quit && !steps_.empty() && steps_.back().kind != Step::Kind::ExpectQuit) return quitDuring(steps_.back(), 0, error);
  return Outcome::Ended;
}

// Told apart from an end, so a journey that quit half-way never passes for one played through.
ScriptedInputs::Outcome ScriptedInputs::quitDuring(const Step& step, size_t unplayed, std::string& error) const {
  const std::string left = std::to_string(unplayed) + (unplayed == 1 ? " step" : " steps");
  error = source_ + ":" + std::to_string(step.line) + ": the game quit here, " +
          (unplayed ? left + " before the script's end" : "at the last step, which does not expect it (expect quit)");
  return Outcome::Quit;
}

// The driver lives for this call alone, so the app must stay alive until the script is over.
ScriptedInputs::Outcome ScriptedInputs::play(engine::SdlApp& app, engine::World& world, std::string& error) const {
  WindowDriver driver(app);
  return play(driver, world, error);
}

}  // namespace app
