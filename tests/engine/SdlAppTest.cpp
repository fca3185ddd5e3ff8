#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Pcm16.h"
#include "engine/backend/sdl/Renderer.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/SdlWindowTest.h"

using namespace engine;

namespace {

// Quitting destroys the objects, so the journal lives outside them.
class Hooks : public Component {
public:
  explicit Hooks(std::vector<std::string>& journal) : journal_(journal) {}
  void onFocus(bool focused) override { journal_.push_back(focused ? "focus+" : "focus-"); }
  void onQuit() override { journal_.push_back("quit"); }

private:
  std::vector<std::string>& journal_;
};

class SdlAppFixture : public support::SdlWindowTest {
protected:
  void SetUp() override {
    SdlWindowTest::SetUp();
    if (IsSkipped()) return;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    w.createObject("hooks").addComponent<Hooks>(events);
    w.flushPending();
  }

  void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    push(e);
  }
  void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }

  std::vector<std::string> events;
};

// Window pixels have their origin at the top-left; the game's at the bottom-left.
TEST_F(SdlAppFixture, TheMouseIsThePointerWithYUp) {
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver != "dummy" && driver != "offscreen") GTEST_SKIP() << "a real display's own pointer events would mix in";
  const Input& input = w.system<Input>();
  mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  app->frame(1 / 60.f);
  EXPECT_TRUE(input.pointer().down);
  EXPECT_EQ(input.position(), (Vec2{100, 760}));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 150;
  move.motion.y = 260;
  push(move);
  app->frame(1 / 60.f);
  EXPECT_TRUE(input.pointer().held);
  EXPECT_EQ(input.position(), (Vec2{150, 700}));
  mouse(SDL_MOUSEBUTTONUP, 150, 260);
  app->frame(1 / 60.f);
  EXPECT_TRUE(input.pointer().up);

  // A touch comes as a finger (taken) and as a mouse (ignored).
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  SDL_Event echo{};
  echo.type = SDL_MOUSEBUTTONDOWN;
  echo.button.which = SDL_TOUCH_MOUSEID;
  echo.button.button = SDL_BUTTON_LEFT;
  echo.button.x = 5;
  echo.button.y = 5;
  push(echo);
  app->frame(1 / 60.f);
  EXPECT_TRUE(input.pointer().down);
  EXPECT_EQ(input.position(), (Vec2{270, 720}));
}

TEST_F(SdlAppFixture, EscapeIsTheBackKeyAndTheWindowReportsFocusAndQuit) {
  key(SDLK_ESCAPE);
  app->frame(1 / 60.f);
  EXPECT_TRUE(w.system<Input>().back().down);

  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);  // the same state: reported once
  app->frame(1 / 60.f);
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  app->frame(1 / 60.f);
  window(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  app->frame(1 / 60.f);
  EXPECT_EQ(events, (std::vector<std::string>{"focus-", "focus+", "quit"}));
  EXPECT_TRUE(w.hasQuit());
  app->run();  // returns at once: the world has quit
}

TEST_F(SdlAppFixture, TypingGoesToTheFocusedField) {
  Canvas& canvas = w.createObject("Canvas").addComponent<Canvas>();
  GameObject& fieldObject = w.createObject("name", &canvas.transform());
  fieldObject.addComponent<RectTransform>();
  InputField& field = fieldObject.addComponent<InputField>();
  std::string ended;
  field.onEndEdit().add([&](const std::string& text) { ended = text; });
  w.flushPending();
  app->frame(1 / 60.f);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no field, no typing";

  w.system<UiSystem>().focus(field);
  app->frame(1 / 60.f);
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "B\xC3\xAF", sizeof(text.text.text));  // "Bï"
  push(text);
  push(text);
  key(SDLK_BACKSPACE);
  app->frame(1 / 60.f);
  EXPECT_EQ(field.text(), "B\xC3\xAF" "B");
  key(SDLK_RETURN);
  app->frame(1 / 60.f);
  EXPECT_EQ(ended, "B\xC3\xAF" "B");
  app->frame(1 / 60.f);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

// The window takes the player's size; the game keeps its shape inside, letterboxed. Forcing
// the window back to the game's shape could make it taller than the screen.
TEST_F(SdlAppFixture, TheWindowTakesTheShapeOfTheOrientationAndAResizeLetterboxesTheGame) {
  int width = 0, height = 0;
  Application::setOrientation(Orientation::Landscape);
  SDL_GetWindowSize(app->window(), &width, &height);
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 540);
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 540);

  Application::setOrientation(Orientation::Portrait);
  SDL_SetWindowSize(app->window(), 720, 900);  // pulled wider
  app->frame(1 / 60.f);
  app->frame(1 / 60.f);
  SDL_GetWindowSize(app->window(), &width, &height);
  EXPECT_EQ(width, 720);
  EXPECT_EQ(height, 900);
  EXPECT_EQ(Screen::height(), 900);
  EXPECT_EQ(Screen::width(), 506);
  EXPECT_EQ(app->viewport(), (engine::PixelRect{107, 0, 506, 900}));
}

// Minimised, the window draws nothing and the world ticks about ten times a second, so its
// routines (the pet's needs) go on at little cost; restored, it is drawn again.
TEST_F(SdlAppFixture, MinimisedTheWorldGoesOnSlowlyAndNothingIsDrawn) {
  class FrameCounter : public Component {
  public:
    void onUpdate() override {
      ++ticks;
      if (world().system<Renderer>().drewLastFrame()) ++drawn;
    }
    int ticks = 0, drawn = 0;
  };
  auto& counter = w.createObject("counter").addComponent<FrameCounter>();
  w.flushPending();
  app->frame(1 / 60.f);
  window(SDL_WINDOWEVENT_MINIMIZED);
  app->frame(1 / 60.f);
  counter.ticks = counter.drawn = 0;
  const double before = w.time().time();
  app->run(0.6);
  EXPECT_EQ(counter.drawn, 0);
  EXPECT_LE(counter.ticks, 10) << "shown, it would be some 36 frames";
  EXPECT_GT(w.time().time() - before, 0.15) << "the world's time goes on";

  window(SDL_WINDOWEVENT_RESTORED);
  for (int frame = 0; frame < 3; ++frame) app->frame(1 / 60.f);
  EXPECT_GE(counter.drawn, 1) << "drawn again once restored";
}

// The sound device opens after the first frame is out. A loop started before the window was
// there and a one-shot asked for after the first frame both sound on it once it opens.
TEST(SdlAppSound, SoundsAskedForBeforeTheDeviceOpensPlayOnIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::setEcho(false);
  World w;
  w.setReportFocusAtStart(false);
  auto level = [](float value) { return AudioClip::fromSamples("level", std::vector<float>(48000, value), 1, 48000); };
  auto& music = w.createObject("Music").addComponent<AudioSource>();
  music.setClip(level(0.5f));
  music.setLoop(true);
  music.play();
  auto& effects = w.createObject("Effects").addComponent<AudioSource>();
  SdlApp app(w, {.vsync = false, .audio = true, .softwareRenderer = true});
  if (!app.ok()) GTEST_SKIP() << "SDL video cannot start here";
  AudioEngine& audio = w.system<AudioEngine>();
  app.frame(0);
  EXPECT_NE(audio.headless(), nullptr) << "no device on the way to the first frame";
  effects.playOneShot(level(0.25f));

  app.frame(1 / 60.f);
  auto* device = dynamic_cast<SdlAudioDevice*>(&audio.output());
  if (!device) GTEST_SKIP() << "SDL audio cannot start here";
  device->setPaused(true);  // from here the test mixes
  std::vector<float> mixed(2 * 256);
  device->mixPaused(mixed.data(), 256);
  // Each level is kept to the nearest 16-bit step: two of them are at most one step off.
  for (float sample : mixed) ASSERT_NEAR(sample, 0.75f, kPcm16Step) << "the loop and the one-shot together";
}

}  // namespace
