/*
 * Runs the game in an SdlApp and feeds it mouse and window events through SDL's own queue, so
 * input takes the player's route. The push functions just queue an event; it takes a later frame
 * for the app to act on it, which is why click() runs one after each half. Elements are looked up
 * in the same world that the app draws.
 */
#include "GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace e2e {
namespace {
constexpr float kFrame = 1.f / 60;
}

GameWindow::GameWindow(int width, int height, engine::SdlAppOptions::Fit fit) {
  // Always the dummy drivers: they draw as a window does, and unlike the offscreen driver's GL
  // stack they leave nothing at exit that a leak check cannot tell apart from our own.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Screen::reset();
  app_ = std::make_unique<engine::SdlApp>(
      world(), engine::SdlAppOptions{.width = width, .height = height, .vsync = false, .audio = false, .softwareRenderer = true, .hidden = true, .fit = fit});
  // Drops whatever SDL queued while the window opened, so that start-up events do not mix with
  // those a test pushes.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The window goes before the world it draws.
GameWindow::~GameWindow() {
  app_.reset();
  engine::Screen::reset();
}

void GameWindow::frames(int count) {
  for (int i = 0; i < count; ++i) app_->frame(kFrame);
}

bool GameWindow::waitFor(const std::string& element, int limit) {
  // The check comes before the frame, so an element that is already active costs no frame.
  for (int i = 0; i <= limit; ++i) {
    if (engine::GameObject* object = world().find(element); object && object->activeInHierarchy()) return true;
    frames(1);
  }
  return false;
}

void GameWindow::pushButton(Uint32 type, engine::Vec2 screen) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.timestamp = SDL_GetTicks();
  const engine::Vec2 at = app_->toWindow(screen);
  event.button.x = int(at.x);
  event.button.y = int(at.y);
  SDL_PushEvent(&event);
}

void GameWindow::click(const std::string& element) {
  engine::GameObject* object = world().find(element);
  const auto* box = object ? object->getComponent<engine::RectTransform>() : nullptr;
  if (!box) return;
  // Taken once, so the release lands where the press did even if the element moves in between.
  const engine::Vec2 centre = box->screenRect().center();
  pushButton(SDL_MOUSEBUTTONDOWN, centre);
  frames(1);
  pushButton(SDL_MOUSEBUTTONUP, centre);
  frames(1);
}

void GameWindow::pushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

Frame GameWindow::draw(bool wholeWindow) {
  app_->redrawNextFrame();
  // Ticks the world directly instead of calling app_->frame, because the pixels must be read
  // before SDL_RenderPresent: SDL leaves the back buffer undefined after it.
  world().tick(kFrame);
  Frame frame;
  frame.rgba = app_->readPixels(frame.width, frame.height, wholeWindow);
  SDL_RenderPresent(app_->renderer());
  return frame;
}

}  // namespace e2e
