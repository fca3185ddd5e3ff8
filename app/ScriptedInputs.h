#pragma once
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

// A few player actions replayed in the window before the game goes on (a screenshot of a
// given view, a timed run of the house). One step per line; '#' starts a comment:
//
//   wait 30                  frames of 1/60 s
//   click ButtonClick        press and release over the centre of that UI element, once it
//                            shows (at most 10 s of frames later)
//   tap 540 1200             press and release at a point of the 1080 x 1920 reference
//                            screen, from its top-left corner
//   send Managers addXp 25   call an operation on the components of an active object, with
//                            an optional whole number, number or word
//
// Presses go through the window's own mouse events, as a player's would.
class ScriptedInputs {
public:
  struct Step {
    enum class Kind { Wait, Click, Tap, Send };
    Kind kind = Kind::Wait;
    int frames = 0;      // wait
    std::string target;  // click: the element; send: the object
    float x = 0, y = 0;  // tap
    std::string operation, argument;  // send
  };

  // None, with the file, line and reason in `error`, for a script it cannot use.
  static std::optional<ScriptedInputs> load(const std::filesystem::path& file, std::string& error);
  static std::optional<ScriptedInputs> parse(std::string_view text, std::string_view source, std::string& error);

  const std::vector<Step>& steps() const { return steps_; }

  // Plays the steps in order. False, with the reason in `error`, when an element never shows
  // or an object is missing; the steps before it have been played.
  bool play(engine::SdlApp& app, engine::World& world, std::string& error) const;

private:
  std::vector<Step> steps_;
};

}  // namespace app
