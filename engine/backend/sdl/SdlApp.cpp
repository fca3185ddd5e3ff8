#include "engine/backend/sdl/SdlApp.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlSmallBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/PngFile.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kFixedStep = 1.f / 60;
constexpr double kShortestFrame = 1.0 / 60;
constexpr Uint32 kUnseenFrameMs = 100;
constexpr float kLongestStep = 0.1f;  // after a stall the game moves on by this much, not by the stall
// Room left on the screen for the window's title bar and frame.
constexpr int kDecorationAllowance = 48;

InputField* focusedField(const World& world) {
  const auto* ui = world.findSystem<UiSystem>();
  return ui ? ui->focusedField() : nullptr;
}

double secondsSince(Uint64 start) {
  return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}
}  // namespace

SdlApp::SdlApp(World& world, SdlAppOptions options)
    : world_(world), input_(world.system<Input>()), options_(std::move(options)) {
  SdlSmallBlocks::install();  // before SDL starts its video: its small notes come from a kept pool
  // Joysticks and game controllers stay off: their start-up can stall for seconds.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("SdlApp: SDL video does not start: ") + SDL_GetError());
    return;
  }
  videoReady_ = true;
  if (!openWindow()) return;
  audioPending_ = options_.audio;
  drawing_ = &world_.system<Renderer>();
  drawing_->attach(renderer_);
  shownAreas_.reserve(SdlDrawList::kMostAreas);  // a frame with more areas than any before grows nothing
  Application::setUrlOpener(&urlOpener_);
  Application::setOrientationListener([this](Orientation o) { reshape(o); });
  SDL_StopTextInput();  // on until a text field takes the focus
  updateScreen();
}

SdlApp::~SdlApp() {
  if (drawing_) {
    drawing_->attach(nullptr);
    Application::setOrientationListener(nullptr);
    Application::setUrlOpener(nullptr);
  }
  if (audioOpened_) world_.system<AudioEngine>().setOutput(std::make_unique<HeadlessAudio>());
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlApp::openWindow() {
  const bool landscape = Application::orientation() == Orientation::Landscape;
  int width = landscape ? options_.height : options_.width;
  int height = landscape ? options_.width : options_.height;
  fitToDisplay(width, height);
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags);
  if (!window_) {
    Log::error(std::string("SdlApp: no window: ") + SDL_GetError());
    return false;
  }
  const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const bool software = options_.softwareRenderer || chooseSoftwareRenderer();
  // Drawn in software, the window's pixels go straight to the screen, not through a GL context
  // that a machine without a GPU would emulate on its processor.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!software) renderer_ = SDL_CreateRenderer(window_, -1, vsync);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
  if (!renderer_) {
    Log::error(std::string("SdlApp: no renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log::info(std::string("SdlApp: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name + " renderer");
  return true;
}

// On the screen the window is on (the first before it exists), below its title bar.
void SdlApp::fitToDisplay(int& width, int& height) const {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (options_.fit == SdlAppOptions::Fit::RealScreens && (driver == "dummy" || driver == "offscreen")) return;
  const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  Letterbox::shrinkToFit(width, height, usable.w, usable.h - kDecorationAllowance);
}

// The game's own shape, whatever the window's.
float SdlApp::gameAspect() {
  const float portrait = float(Screen::kDefaultWidth) / float(Screen::kDefaultHeight);
  return Application::orientation() == Orientation::Landscape ? 1.f / portrait : portrait;
}

// A machine without a GPU would draw through an emulated one, at many times the cost: the
// software renderer there. A renderer the player names (SDL_RENDER_DRIVER) is SDL's to pick.
bool SdlApp::chooseSoftwareRenderer() const {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
#ifdef __linux__
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
    if (node.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}

void SdlApp::openAudio() {
  auto device = SdlAudioDevice::open();
  if (!device) return;  // the game plays on silently; the device said why
  world_.system<AudioEngine>().setOutput(std::move(device));
  audioOpened_ = true;
}

void SdlApp::run(double seconds) {
  if (!ok()) return;
  const Uint64 begun = SDL_GetPerformanceCounter();
  Uint64 last = begun;
  while (!world_.hasQuit() && (seconds < 0 || secondsSince(begun) < seconds)) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const float dt = std::min(float(double(start - last) / double(SDL_GetPerformanceFrequency())), kLongestStep);
    last = start;
    frame(dt);
    if (!visible_) {
      SDL_WaitEventTimeout(nullptr, int(kUnseenFrameMs));  // an event (a restore) ends the wait
      continue;
    }
    // Vsync may be off or ignored (the software renderer): never more than 60 frames a second.
    const double spent = secondsSince(start);
    if (spent < kShortestFrame) SDL_Delay(Uint32((kShortestFrame - spent) * 1000));
  }
}

bool SdlApp::runScreenshot(const std::filesystem::path& file, int frames) {
  if (!ok()) {
    Log::error("SdlApp: no window to take a screenshot of");
    return false;
  }
  for (int i = 1; i < frames; ++i) frame(kFixedStep);
  redrawNextFrame();
  tickAndDraw(kFixedStep);
  int width = 0, height = 0;
  const auto pixels = readPixels(width, height, true);
  present();
  return !pixels.empty() && PngFile::write(file, width, height, pixels);
}

// Shown only when the frame drew something new: an unchanged picture stays on the screen.
void SdlApp::frame(float dt) {
  tickAndDraw(dt);
  if (renderer_ && drawing_->drewLastFrame()) present();
}

// Drawn in software into the window's own pixels, only the areas drawn again go to the screen:
// at 1080 x 1920 the whole window is 8 MB a frame.
void SdlApp::present() {
  if (drawing_->drewWholeFrame()) return SDL_RenderPresent(renderer_);
  SDL_RenderFlush(renderer_);
  shownAreas_.clear();
  for (const SDL_Rect& area : drawing_->changedAreas())
    shownAreas_.push_back({area.x + viewport_.x, area.y + viewport_.y, area.w, area.h});
  if (SDL_UpdateWindowSurfaceRects(window_, shownAreas_.data(), int(shownAreas_.size())) != 0)
    SDL_RenderPresent(renderer_);
}

void SdlApp::redrawNextFrame() {
  if (drawing_) drawing_->redrawNextFrame();
}

void SdlApp::setVisible(bool visible) {
  visible_ = visible;
  if (drawing_) drawing_->setPaused(!visible);
}

void SdlApp::tickAndDraw(float dt) {
  // The sound device opens once the first frame is out, off the way to the first picture; what
  // the game asked to play before then starts on it from where it is (AudioEngine::setOutput).
  if (audioPending_ && ticked_) {
    audioPending_ = false;
    openAudio();
  }
  ticked_ = true;
  if (ok()) {
    pollEvents();
    updateTextInput();
    updateScreen();
  }
  world_.tick(dt);
  if (ok() && drawing_->drewLastFrame() && drawing_->drewWholeFrame()) clearBars();
}

std::vector<std::uint8_t> SdlApp::readPixels(int& width, int& height, bool wholeWindow) const {
  width = height = 0;
  if (!renderer_) return {};
  width = wholeWindow ? outputWidth_ : viewport_.width;
  height = wholeWindow ? outputHeight_ : viewport_.height;
  if (width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> pixels(size_t(width) * size_t(height) * 4);
  // Reading goes through the viewport; the whole window is read with none.
  const SDL_Rect game{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  if (wholeWindow) SDL_RenderSetViewport(renderer_, nullptr);
  const int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  if (wholeWindow) SDL_RenderSetViewport(renderer_, &game);
  if (failed != 0) {
    Log::error(std::string("SdlApp: cannot read the frame back: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

Vec2 SdlApp::toWindow(Vec2 screen) const {
  const float scale = Screen::pixelScale();
  return {(screen.x + float(viewport_.x)) / scale, (float(viewport_.y + viewport_.height) - screen.y) / scale};
}

void SdlApp::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void SdlApp::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (!std::exchange(quitPosted_, true)) world_.postQuit();
      break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT:
      if (InputField* field = focusedField(world_)) field->typeText(event.text.text);
      break;
    // Touches reach us twice, as fingers and as a mouse; the fingers are the ones we take.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
      setPointerAt(float(event.button.x), float(event.button.y), mouseHeld_);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) setPointerAt(float(event.motion.x), float(event.motion.y), mouseHeld_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    default: break;
  }
}

void SdlApp::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      updateScreen();
      redrawNextFrame();  // the window's new pixels hold nothing of the last frame
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: postFocus(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
      if (options_.hidden) break;  // asked hidden: it draws for screenshots and benchmarks
      [[fallthrough]];
    case SDL_WINDOWEVENT_MINIMIZED:
      setVisible(false);
      postFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: postFocus(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      setVisible(true);
      postFocus(true);
      break;
    case SDL_WINDOWEVENT_EXPOSED: redrawNextFrame(); break;
    case SDL_WINDOWEVENT_CLOSE:
      if (!std::exchange(quitPosted_, true)) world_.postQuit();
      break;
    default: break;
  }
}

void SdlApp::handleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) input_.pressBack();
  InputField* field = focusedField(world_);
  if (!field) return;
  if (code == SDLK_BACKSPACE) field->backspace();
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !key.repeat) field->endEdit();
}

// The first finger down is the pointer until it lifts.
void SdlApp::handleFinger(const SDL_TouchFingerEvent& finger) {
  if (finger.type == SDL_FINGERDOWN && !fingerDown_) {
    fingerDown_ = true;
    finger_ = finger.fingerId;
  }
  if (!fingerDown_ || finger.fingerId != finger_) return;
  const bool held = finger.type != SDL_FINGERUP;
  fingerDown_ = held;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  setPointerAt(finger.x * float(width), finger.y * float(height), held);
}

void SdlApp::setPointerAt(float windowX, float windowY, bool held) {
  const float scale = Screen::pixelScale();
  input_.setPointer({windowX * scale - float(viewport_.x), float(viewport_.y + viewport_.height) - windowY * scale},
                    held);
}

void SdlApp::postFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  world_.postFocus(focused);
}

// A window of the other shape turns, and shrinks if it would no longer fit its screen.
void SdlApp::reshape(Orientation orientation) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if ((orientation == Orientation::Landscape) == (width > height)) return updateScreen();
  std::swap(width, height);
  fitToDisplay(width, height);
  SDL_SetWindowSize(window_, width, height);
  updateScreen();
}

void SdlApp::updateScreen() {
  int pixelsWide = 0, pixelsHigh = 0, unitsWide = 0, unitsHigh = 0;
  SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh);
  SDL_GetWindowSize(window_, &unitsWide, &unitsHigh);
  if (pixelsWide <= 0 || pixelsHigh <= 0 || unitsWide <= 0) return;
  const PixelRect game = Letterbox::fit(pixelsWide, pixelsHigh, gameAspect());
  viewport_ = game;
  outputWidth_ = pixelsWide;
  outputHeight_ = pixelsHigh;
  // Set every frame: SDL drops the viewport when the output changes size.
  const SDL_Rect rect{game.x, game.y, game.width, game.height};
  SDL_RenderSetViewport(renderer_, &rect);
  Screen::set(game.width, game.height, float(pixelsWide) / float(unitsWide));
}

// The bars beside the game are black; the game's own picture may not clear what it covers.
void SdlApp::clearBars() {
  if (viewport_.width >= outputWidth_ && viewport_.height >= outputHeight_) return;
  const SDL_Rect game{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  const SDL_Rect bars[2] = {viewport_.width < outputWidth_ ? SDL_Rect{0, 0, viewport_.x, outputHeight_}
                                                            : SDL_Rect{0, 0, outputWidth_, viewport_.y},
                            viewport_.width < outputWidth_
                                ? SDL_Rect{game.x + game.w, 0, outputWidth_ - game.x - game.w, outputHeight_}
                                : SDL_Rect{0, game.y + game.h, outputWidth_, outputHeight_ - game.y - game.h}};
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRects(renderer_, bars, 2);
  SDL_RenderSetViewport(renderer_, &game);
}

void SdlApp::updateTextInput() {
  const bool typing = focusedField(world_) != nullptr;
  if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace engine
