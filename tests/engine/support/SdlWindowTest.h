#pragma once
// A world in a window of the desktop backend that nobody sees: SDL's dummy video driver unless
// the run asks for a display driver itself, the software renderer, no sound, no vsync. A test
// where SDL video cannot start here is skipped, not failed. Screen and application state start
// and end fresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace support {

class SdlWindowTest : public ::testing::Test {
protected:
  SdlWindowTest() {
    engine::Screen::reset();
    engine::Application::reset();
    w.setReportFocusAtStart(false);
  }
  ~SdlWindowTest() override {
    app.reset();
    engine::Application::reset();
    engine::Screen::reset();
  }
  // Suites with a set-up of their own call this first and stop when it skipped.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    app = std::make_unique<engine::SdlApp>(
        w, engine::SdlAppOptions{.vsync = false, .audio = false, .softwareRenderer = true});
    if (!app->ok()) GTEST_SKIP() << "SDL video cannot start here";
  }

  engine::World w;
  std::unique_ptr<engine::SdlApp> app;
};

}  // namespace support
