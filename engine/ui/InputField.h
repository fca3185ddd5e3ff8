#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A single line of UTF-8 text the player types. Pressing the field focuses it (the keyboard
// types into the focused field); pressing anywhere else, or focusing another field, ends the
// edit. The character limit counts code points; 0 means no limit.
class InputField : public Selectable {
public:
  const std::string& text() const { return text_; }
  // Cut to the limit. Text that is not valid UTF-8 is refused with a log line.
  void setText(std::string_view utf8);
  int characterLimit() const { return limit_; }
  // Negative counts as no limit; the text is cut to a smaller limit at once.
  void setCharacterLimit(int limit);

  // Appends what the player typed, as far as the limit allows, leaving out control
  // characters. Text that is not valid UTF-8 is refused whole, with a log line.
  void typeText(std::string_view utf8);
  // Removes the last code point.
  void backspace();
  // Leaves the field and reports its text.
  void endEdit();
  bool isFocused() const;

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  // Losing the field without an edit's end (it was hidden) reports nothing.
  void onDisable() override;

protected:
  void pressed(const PointerEvent& e) override;

private:
  std::optional<std::vector<std::string_view>> codePointsOrWarn(std::string_view utf8) const;
  std::string_view withinLimit(std::string_view text) const;
  void replaceText(std::string text);

  std::string text_;
  int limit_ = 0;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
