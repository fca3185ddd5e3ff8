/*
 * Edits a line of UTF-8 text by code points, so a multi-byte character is not split. Edits build a
 * new string and hand it to replaceText, the one place that stores text_ and raises the change
 * event. Focus is not stored here: the field asks UiSystem for it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::setText(std::string_view utf8) {
  if (codePointsOrWarn(utf8)) replaceText(std::string(withinLimit(utf8)));
}

void InputField::setCharacterLimit(int limit) {
  limit_ = std::max(limit, 0);
  replaceText(std::string(withinLimit(text_)));
}

void InputField::typeText(std::string_view utf8) {
  auto points = codePointsOrWarn(utf8);
  if (!points) return;
  std::string typed = text_;
  // Room is counted in code points: limit 5 with 3 present leaves 2. The min keeps the unsigned
  // subtraction from wrapping below zero.
  size_t room = limit_ > 0 ? size_t(limit_) - std::min(utf8::length(text_), size_t(limit_))
                           : std::numeric_limits<size_t>::max();
  for (std::string_view point : *points) {
    if (room == 0) break;
    // Skipped before the count goes down, so control characters use up no room.
    if (utf8::isControl(point)) continue;
    typed += point;
    --room;
  }
  // Handing over the finished string once gives one change event per call, however many characters
  // were typed.
  replaceText(std::move(typed));
}

void InputField::backspace() {
  if (text_.empty()) return;
  replaceText(std::string(utf8::prefix(text_, utf8::length(text_) - 1)));
}

void InputField::endEdit() {
  if (auto* ui = world().findSystem<UiSystem>()) ui->blur(*this);
  onEndEdit_.invoke(text_);
}

bool InputField::isFocused() const {
  auto* ui = world().findSystem<UiSystem>();
  return ui && ui->focusedField() == this;
}

void InputField::onDisable() {
  Selectable::onDisable();
  if (auto* ui = world().findSystem<UiSystem>()) ui->blur(*this);
}

void InputField::pressed(const PointerEvent&) { world().system<UiSystem>().focus(*this); }

std::optional<std::vector<std::string_view>> InputField::codePointsOrWarn(std::string_view utf8) const {
  auto points = utf8::split(utf8);
  if (!points) Log::warning("InputField '" + gameObject().name() + "': text is not valid UTF-8; ignored");
  return points;
}

// The result may view the caller's text, even text_ itself, so callers copy it into a string
// before replaceText overwrites the field.
std::string_view InputField::withinLimit(std::string_view text) const {
  return limit_ > 0 ? utf8::prefix(text, size_t(limit_)) : text;
}

void InputField::replaceText(std::string text) {
  // Unchanged text raises no event, as when typing into a full field.
  if (text == text_) return;
  // Stored before the event, so a handler that reads text() sees the new value.
  text_ = std::move(text);
  onValueChanged_.invoke(text_);
}

}  // namespace engine
