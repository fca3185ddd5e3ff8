#pragma once
// The game in a hidden window on SDL's software renderer, for the benchmarks that play it.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Managers.h"
#include "game/base/SceneIds.h"
#include "game/scenes/GameScenes.h"

namespace bench {

constexpr float kFrame = 1.f / 60;

// The game on a fresh in-memory store, in a hidden window of the given size; every cache of
// pictures starts empty, as in a new process.
class Session {
public:
  // With sound, on SDL's silent driver: the voices go through the real device's mixer.
  Session(int width, int height, void (*prepare)(engine::Prefs&) = nullptr, bool audio = false)
      : prefs_(engine::Prefs::inMemory()) {
    if (prepare) prepare(*prefs_);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (audio) setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::setEcho(false);
    engine::Resources::reset();
    engine::SvgRasterizer::shared().reset();
    engine::Screen::reset();
    engine::Prefs::setActive(prefs_.get());
    game::Managers::resetStatics();
    world_ = std::make_unique<engine::World>();
    game::scenes::registerGameScenes(*world_);
    app_ = std::make_unique<engine::SdlApp>(*world_, engine::SdlAppOptions{.width = width,
                                                                            .height = height,
                                                                            .vsync = false,
                                                                            .audio = audio,
                                                                            .softwareRenderer = true,
                                                                            .hidden = true});
  }
  ~Session() {
    app_.reset();
    world_.reset();
    engine::Prefs::setActive(nullptr);
  }

  bool ok() const { return app_->ok(); }
  engine::World& world() { return *world_; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) app_->frame(kFrame);
  }
  bool frameUntil(const char* element, int limit) {
    for (int i = 0; i < limit; ++i, frames(1))
      if (world_->find(element)) return true;
    return false;
  }
  // The house, with the managers started and every picture of the view rasterised.
  bool enterHouse() {
    world_->loadScene(game::scenes::kMainSceneName);
    frames(2);
    const auto* managers = world_->findAny("Managers")->getComponent<game::Managers>();
    for (int i = 0; i < 30 && !managers->startupFinished(); ++i) frames(1);
    frames(30);
    return managers->startupFinished();
  }
  void pressAndRelease(const char* element) {
    const engine::Vec2 centre = world_->find(element)->getComponent<engine::RectTransform>()->screenRect().center();
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      mouse(type, centre);
      frames(1);
    }
  }
  // A tap somewhere on the canvas (screen coordinates, y up): pressed now, released a frame later.
  void tapAt(engine::Vec2 screen) {
    mouse(SDL_MOUSEBUTTONDOWN, screen);
    releaseAt_ = screen;
    releasePending_ = true;
  }
  // One frame, with a tap released or asked of the player when none is pressed.
  void frame(bool (*player)(Session&)) {
    if (releasePending_) {
      mouse(SDL_MOUSEBUTTONUP, releaseAt_);
      releasePending_ = false;
    } else {
      player(*this);
    }
    frames(1);
  }
  // A mouse event at a screen point (pixels from the bottom-left), seen at the next frame.
  void mouse(Uint32 type, engine::Vec2 screen) {
    const engine::Vec2 at = app_->toWindow(screen);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.state = SDL_BUTTON_LMASK;
      event.motion.x = int(at.x);
      event.motion.y = int(at.y);
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = int(at.x);
      event.button.y = int(at.y);
    }
    SDL_PushEvent(&event);
  }
  // Where the main camera shows a world point.
  engine::Vec2 onScreen(engine::Vec3 point) {
    const engine::Vec3 p = engine::Camera::main(*world_)->worldToScreenPoint(point);
    return {p.x, p.y};
  }

private:
  engine::Vec2 releaseAt_{};
  bool releasePending_ = false;
  std::unique_ptr<engine::Prefs> prefs_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SdlApp> app_;
};

}  // namespace bench
