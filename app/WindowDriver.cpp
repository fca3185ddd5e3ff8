/*
 * Turns a script's pointer, back key and focus steps into SDL events, queued until the event queue
 * is next read. The pointer's event depends on whether the previous call held it, so calls must
 * come in play order.
 */
#include "app/WindowDriver.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlApp.h"
#include "engine/platform/Screen.h"

namespace app {
namespace {

void pushMouse(Uint32 type, int x, int y, bool held) {
  SDL_Event event{};
  event.type = type;
  // SDL_Event is a union: only the member that matches the type is filled.
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
  }
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

void pushKey(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

void pushFocus(bool focused) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  event.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

}  // namespace

// A fixed step, whatever the real time: 60 calls make one second of game time.
void WindowDriver::frame() { app_.frame(1.f / 60); }

// Window units have their origin at the top-left; the screen's is at the bottom-left, inside
// the letterbox.
void WindowDriver::pointer(engine::Vec2 screen, bool held) {
  const engine::Vec2 at = app_.toWindow(screen);
  const int x = int(at.x), y = int(at.y);
  // The change in held picks the event: false, true, true, false gives motion, down, motion, up.
  // Press and release carry their own position, with no motion sent before them.
  if (held && !held_) pushMouse(SDL_MOUSEBUTTONDOWN, x, y, true);
  else if (held) pushMouse(SDL_MOUSEMOTION, x, y, true);
  else if (held_) pushMouse(SDL_MOUSEBUTTONUP, x, y, false);
  else pushMouse(SDL_MOUSEMOTION, x, y, false);
  held_ = held;
}

void WindowDriver::backKey() {
  // Both halves are queued together, with no frame between them.
  pushKey(SDL_KEYDOWN);
  pushKey(SDL_KEYUP);
}

void WindowDriver::focus(bool focused) { pushFocus(focused); }

}  // namespace app
