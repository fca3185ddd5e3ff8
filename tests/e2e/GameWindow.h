#pragma once
// The game's real scenes in a window of the desktop backend, driven through SDL's own event
// queue as a player would drive it, with SDL's dummy video driver, so no display is needed.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlApp.h"
#include "Frame.h"
#include "support/HeadlessGame.h"

namespace e2e {

class GameWindow {
public:
  // A window of that size in window units (any shape).
  explicit GameWindow(int width = engine::Screen::kDefaultWidth, int height = engine::Screen::kDefaultHeight,
                      engine::SdlAppOptions::Fit fit = engine::SdlAppOptions::Fit::RealScreens);
  ~GameWindow();

  bool ok() const { return app_ && app_->ok(); }
  engine::SdlApp* app() { return app_.get(); }
  support::HeadlessGame& game() { return game_; }
  engine::World& world() { return game_.world(); }

  // Frames of 1/60 s through the window: events, the world's tick, the picture shown.
  void frames(int count);
  // Runs frames until the UI element is active, at most `limit`; false if it never shows.
  bool waitFor(const std::string& element, int limit = 600);
  // Presses and releases the mouse over the element's centre, a frame each.
  void click(const std::string& element);
  void pushWindowEvent(Uint8 what);
  // One more frame, read back before it is shown: the game's picture, or the whole window.
  Frame draw(bool wholeWindow = false);

private:
  void pushButton(Uint32 type, engine::Vec2 screen);

  support::HeadlessGame game_;
  std::unique_ptr<engine::SdlApp> app_;
};

}  // namespace e2e
