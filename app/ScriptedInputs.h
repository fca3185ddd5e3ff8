#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SdlApp;
class World;
}  // namespace engine

namespace app {

class ScriptDriver;

// A player's journey replayed in the window or headless, with checks along the way. One step
// per line; '#' starts a comment. The language is described in docs/playing.md.
//
//   wait 30                    frames of 1/60 s
//   click ButtonClick          press and release over that UI element or world object, once it
//                              shows (at most 10 s of frames later)
//   click QuitNo if shown      the same at once when it shows, else nothing
//   button 17                  press and release a shown button: the 17th of those shown, in
//                              the scene's order, counted round; nothing when none shows
//   tap 540 1200               press and release at a point of the 1080 x 1920 reference
//                              screen, from its top-left corner
//   drag Apple to Character    press on the first place, move to the second over 10 frames,
//                              release; a place is a name or "x y" as for tap
//   press Shower               the finger goes down on a place and stays down
//   move 540 900               the pointer moves there over 10 frames, held or not
//   release                    the finger lifts where it is
//   send Managers addXp 25     call an operation on an active object's components, with an
//                              optional whole number, number or word
//   key escape                 the back key
//   focus lost / focus gained  the app goes to the background and comes back
//   clock +3600                the device clock moves on by that many seconds
//   expect shown Kitchen       checks: an object is active in the scene, or is not;
//   expect hidden QuitPanel
//   expect pref coins 120      a stored value (whole number, number or word), or a number
//   expect pref eatValue above 40   above or below a bound, or within two (both included);
//   expect pref coins within 0 500
//   expect state Character Bathing end   the current state of an object's animation;
//   expect text PrviText 1     the words a UI text shows;
//   expect log level 2         a log line holds these words
//   expect coins by the rules  every coin moved since the last such check went by a rule of play
//   expect numbers sound       the house's meters, coins, xp and food counts in their ranges
//   expect quit                the game quits within 10 s of frames; only as the last step
//
// A script the game quits before its last step has not played to its end (Outcome::Quit).
class ScriptedInputs {
public:
  // A place for the pointer: an object's name, or a point of the reference screen.
  struct Place {
    std::string name;
    float x = 0, y = 0;
  };
  struct Step {
    enum class Kind {
      Wait, Click, Button, Tap, Drag, Press, Move, Release, Send, Key, Focus, Clock,
      ExpectShown, ExpectHidden, ExpectPref, ExpectState, ExpectText, ExpectLog, ExpectCoins, ExpectNumbers, ExpectQuit
    };
    // How expect pref compares the stored value with the written one.
    enum class Compare { Equal, Above, Below, Within };
    Kind kind = Kind::Wait;
    int line = 0;        // in the script, for messages
    int frames = 0;      // wait
    int choice = 0;      // button: which of the shown ones
    bool ifShown = false;  // click: only when it shows now
    std::string target;  // click, send, expect shown/hidden: the object; expect pref: the key
    float x = 0, y = 0;  // tap
    Place from, to;      // drag; press: from; move: to
    std::string operation, argument;  // send; expect pref, state and log: the value or words
    Compare compare = Compare::Equal;  // expect pref
    double low = 0, high = 0;          // expect pref above: low; below: high; within: both
    bool focused = false;             // focus
    int64_t seconds = 0;              // clock
  };

  // None, with the file, line and reason in `error`, for a script it cannot use.
  static std::optional<ScriptedInputs> load(const std::filesystem::path& file, std::string& error);
  static std::optional<ScriptedInputs> parse(std::string_view text, std::string_view source, std::string& error);

  const std::vector<Step>& steps() const { return steps_; }

  // How a play ended: every step played (an `expect quit` last has seen its quit), a step
  // failed, or the game quit before the script's end.
  enum class Outcome { Ended, Failed, Quit };

  // Plays the steps in order. Failed, with the line and reason in `error`, when an element
  // never shows, an object is missing or a check fails; the steps before it have been played.
  // A quit (the Quit button, the window closed, SIGTERM) ends the script at once: Quit, with
  // the line it came at in `error`, unless the script expects it.
  Outcome play(ScriptDriver& driver, engine::World& world, std::string& error) const;
  // In a window, through its own events.
  Outcome play(engine::SdlApp& app, engine::World& world, std::string& error) const;

private:
  Outcome quitDuring(const Step& step, size_t unplayed, std::string& error) const;

  std::string source_;
  std::vector<Step> steps_;
};

}  // namespace app
