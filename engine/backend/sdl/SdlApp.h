#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlUrlOpener.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"

namespace engine {

class Input;
class Renderer;
class World;

struct SdlAppOptions {
  // The app names its window.
  std::string title{};
  // The window's size in window units as the player asked (any shape; landscape swaps the
  // two), made smaller if the screen is.
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool vsync = true;
  // Plays through the sound device, opened after the first frame; off keeps the world's
  // headless output.
  bool audio = true;
  // SDL's software renderer instead of whatever SDL picks (benchmarks, screenshots).
  bool softwareRenderer = false;
  // No window on the desktop (screenshots and benchmarks under a display).
  bool hidden = false;
  // Keep the window within its screen. The dummy and offscreen drivers have no screen, only
  // a made-up mode, so by default their windows keep the size asked.
  enum class Fit { RealScreens, Always } fit = Fit::RealScreens;
};

// The desktop backend around a world: a resizable window of any shape in which the game keeps
// its own (portrait, or landscape while the orientation lock says so), drawn whole and
// letterboxed; the window opens no larger than its screen. Its renderer and the Renderer system, the
// mouse and touch as the pointer, Escape as the back key, typing into the focused text field,
// focus and minimising as focus changes, window close as quit, the sound device and links.
// Works with SDL_VIDEODRIVER=offscreen or dummy as well as on a display.
//
//   engine::World world;
//   // register scenes, world.loadScene(0), ...
//   engine::SdlApp app(world, {.vsync = true});
//   if (!app.ok()) return 1;                  // no window; the log says why
//   app.run();                                // until the window closes or the game quits
//   // or: app.runScreenshot("shot.png", 120); // 120 frames of 1/60 s, then a PNG of the last
//
// The app must go before its world does. It initialises SDL's video, events and audio only.
class SdlApp {
public:
  explicit SdlApp(World& world, SdlAppOptions options = {});
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  bool ok() const { return renderer_ != nullptr; }

  // Frames at the display's rate (at most 60 a second) until the world has quit, or for at most
  // `seconds`. Minimised or hidden, the window draws nothing and the world ticks ten times a
  // second, so the pet's needs keep falling at little cost.
  void run(double seconds = -1);
  // The next frame is drawn even if it shows nothing new (it is about to be read back).
  void redrawNextFrame();
  // `frames` frames of exactly 1/60 s, then the last one written to `file` as a PNG. False
  // (logged) when there is no window or the file cannot be written.
  bool runScreenshot(const std::filesystem::path& file, int frames);
  // One frame: window events, the world's tick of `dt` seconds (which draws), then the
  // picture is shown.
  void frame(float dt);
  // The frame drawn last and not yet shown: call between the tick and the showing, as
  // runScreenshot does, or after drawing by hand. RGBA rows top to bottom; the game's picture
  // only, or the whole window with its bars.
  std::vector<std::uint8_t> readPixels(int& width, int& height, bool wholeWindow = false) const;
  // Where in the window (in window units, y down) a point of the game's screen lies.
  Vec2 toWindow(Vec2 screen) const;
  // The game's picture within the window's pixels.
  const PixelRect& viewport() const { return viewport_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

private:
  bool openWindow();
  void openAudio();
  void pollEvents();
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void setPointerAt(float windowX, float windowY, bool held);
  void postFocus(bool focused);
  void reshape(Orientation orientation);
  void fitToDisplay(int& width, int& height) const;
  static float gameAspect();
  void updateScreen();
  void clearBars();
  void updateTextInput();
  void tickAndDraw(float dt);
  void present();
  void setVisible(bool visible);
  bool chooseSoftwareRenderer() const;

  World& world_;
  Input& input_;
  SdlAppOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Renderer* drawing_ = nullptr;
  SdlUrlOpener urlOpener_;
  bool videoReady_ = false;
  bool audioPending_ = false;
  bool audioOpened_ = false;
  bool ticked_ = false;
  bool quitPosted_ = false;
  bool focused_ = true;
  bool visible_ = true;
  bool mouseHeld_ = false;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  PixelRect viewport_;
  std::vector<SDL_Rect> shownAreas_;
  int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace engine
