#include "app/ScriptedInputs.h"

#include <SDL.h>

#include <charconv>
#include <sstream>

#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/RegularFile.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kLongestWaitForElement = 600;  // 10 s of frames
constexpr int kMostFramesInOneWait = 60 * 60 * 60;
constexpr engine::Vec2 kReference{1080, 1920};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

template <class T>
std::optional<T> number(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The line's rest after the first word, trimmed: element names may hold spaces.
std::string rest(const std::string& line, const std::string& first) {
  const size_t start = line.find_first_not_of(" \t", line.find(first) + first.size());
  if (start == std::string::npos) return {};
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

std::optional<ScriptedInputs::Step> readStep(const std::string& line, std::string& reason) {
  using Kind = ScriptedInputs::Step::Kind;
  const std::vector<std::string> w = words(line);
  ScriptedInputs::Step step;
  if (w[0] == "wait") {
    const auto frames = w.size() == 2 ? number<int>(w[1]) : std::nullopt;
    if (!frames || *frames < 1 || *frames > kMostFramesInOneWait) {
      reason = "wait takes a number of frames from 1 to " + std::to_string(kMostFramesInOneWait);
      return std::nullopt;
    }
    step.kind = Kind::Wait;
    step.frames = *frames;
  } else if (w[0] == "click") {
    step.kind = Kind::Click;
    step.target = rest(line, w[0]);
    if (step.target.empty()) {
      reason = "click needs the name of a UI element";
      return std::nullopt;
    }
  } else if (w[0] == "tap") {
    const auto x = w.size() == 3 ? number<float>(w[1]) : std::nullopt;
    const auto y = w.size() == 3 ? number<float>(w[2]) : std::nullopt;
    if (!x || !y || *x < 0 || *x > kReference.x || *y < 0 || *y > kReference.y) {
      reason = "tap takes x (0 to 1080) and y (0 to 1920)";
      return std::nullopt;
    }
    step.kind = Kind::Tap;
    step.x = *x;
    step.y = *y;
  } else if (w[0] == "send") {
    if (w.size() < 3 || w.size() > 4) {
      reason = "send takes an object, an operation and at most one argument";
      return std::nullopt;
    }
    step.kind = Kind::Send;
    step.target = w[1];
    step.operation = w[2];
    if (w.size() == 4) step.argument = w[3];
  } else {
    reason = "unknown step '" + w[0] + "' (wait, click, tap or send)";
    return std::nullopt;
  }
  return step;
}

engine::OpArg argumentOf(const std::string& word) {
  if (word.empty()) return {};
  if (auto whole = number<int>(word)) return *whole;
  if (auto real = number<float>(word)) return *real;
  return word;
}

void pushButton(Uint32 type, float windowX, float windowY) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = int(windowX);
  event.button.y = int(windowY);
  event.button.timestamp = SDL_GetTicks();
  SDL_PushEvent(&event);
}

// A press and a release at a point of the screen (pixels, origin bottom-left), a frame each.
void pressAt(engine::SdlApp& app, engine::Vec2 screen) {
  const float scale = engine::Screen::pixelScale();
  const float x = screen.x / scale, y = (float(engine::Screen::height()) - screen.y) / scale;
  pushButton(SDL_MOUSEBUTTONDOWN, x, y);
  app.frame(kFrame);
  pushButton(SDL_MOUSEBUTTONUP, x, y);
  app.frame(kFrame);
}

const engine::RectTransform* shownElement(engine::World& world, const std::string& name) {
  engine::GameObject* object = world.find(name);
  return object && object->activeInHierarchy() ? object->getComponent<engine::RectTransform>() : nullptr;
}

bool click(engine::SdlApp& app, engine::World& world, const std::string& name, std::string& error) {
  for (int frame = 0; frame <= kLongestWaitForElement; ++frame) {
    if (const auto* box = shownElement(world, name)) {
      pressAt(app, box->screenRect().center());
      return true;
    }
    app.frame(kFrame);
  }
  error = "'" + name + "' did not show within " + std::to_string(kLongestWaitForElement) + " frames";
  return false;
}

bool send(engine::SdlApp& app, engine::World& world, const ScriptedInputs::Step& step, std::string& error) {
  engine::GameObject* object = world.find(step.target);
  if (!object) {
    error = "no active object '" + step.target + "' to send " + step.operation + " to";
    return false;
  }
  if (!object->sendMessage(step.operation, argumentOf(step.argument))) {
    error = "'" + step.target + "' has no operation " + step.operation;
    return false;
  }
  app.frame(kFrame);
  return true;
}

}  // namespace

std::optional<ScriptedInputs> ScriptedInputs::load(const std::filesystem::path& file, std::string& error) {
  // A script is a page of text; anything larger is a mistake (or /dev/zero).
  constexpr size_t kMaxScriptBytes = 1u << 20;
  std::string why;
  const std::optional<std::string> text = engine::RegularFile::read(file, kMaxScriptBytes, why);
  if (!text) {
    error = file.string() + ": cannot be used as a script (" + why + ")";
    return std::nullopt;
  }
  return parse(*text, file.string(), error);
}

std::optional<ScriptedInputs> ScriptedInputs::parse(std::string_view text, std::string_view source,
                                                    std::string& error) {
  ScriptedInputs script;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    if (words(line).empty()) continue;
    std::string reason;
    auto step = readStep(line, reason);
    if (!step) {
      error = std::string(source) + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    script.steps_.push_back(std::move(*step));
  }
  return script;
}

bool ScriptedInputs::play(engine::SdlApp& app, engine::World& world, std::string& error) const {
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Step::Kind::Wait:
        for (int i = 0; i < step.frames; ++i) app.frame(kFrame);
        break;
      case Step::Kind::Click:
        if (!click(app, world, step.target, error)) return false;
        break;
      case Step::Kind::Tap:
        pressAt(app, {float(engine::Screen::width()) * step.x / kReference.x,
                      float(engine::Screen::height()) * (1 - step.y / kReference.y)});
        break;
      case Step::Kind::Send:
        if (!send(app, world, step, error)) return false;
        break;
    }
  }
  return true;
}

}  // namespace app
