/*
 * Passes an address to SDL_OpenURL and, when that reports an error, logs a warning with SDL's
 * reason.
 */
#include "engine/backend/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"

namespace engine {

void SdlUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::warning("SdlUrlOpener: could not open '" + printable(url) + "': " + SDL_GetError());
}

}  // namespace engine
