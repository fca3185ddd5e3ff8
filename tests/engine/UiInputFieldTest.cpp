/*
 * Tests text entry into an InputField: the character limit, deletion, refusal of malformed UTF-8,
 * the change and end events, and focus. Most tests call the field's editing methods directly; the
 * focus tests tap canvas positions and let UiSystem choose the focused field. The limit and
 * backspace both work in code points, so no character is left cut in half.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace {

class UiInputFieldTest : public uitest::UiWorld {
protected:
  InputField& field(const char* name, Vec2 at) {
    auto& made = widget<InputField>(name, at, {400, 80});
    made.gameObject().addComponent<Image>();
    w.flushPending();
    return made;
  }
};

TEST_F(UiInputFieldTest, LimitCountsCodePoints) {
  auto& name = field("Name", {0, 0});
  name.setCharacterLimit(5);
  name.typeText("h\xC3\xA9llo w\xC3\xB6rld");  // "héllo wörld"
  // Five code points take six bytes here, as the accented letter has two; a limit in bytes would
  // lose the "o".
  EXPECT_EQ(name.text(), "h\xC3\xA9llo");
  name.typeText("!");
  EXPECT_EQ(name.text(), "h\xC3\xA9llo") << "full";

  name.setText("a");
  name.setCharacterLimit(3);
  name.typeText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");  // three emoji
  EXPECT_EQ(name.text(), "a\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
  name.setCharacterLimit(1);
  EXPECT_EQ(name.text(), "a") << "a smaller limit cuts the text";
  name.setCharacterLimit(0);
  name.setText(std::string(300, 'x'));
  EXPECT_EQ(name.text().size(), 300u) << "no limit";
}

TEST_F(UiInputFieldTest, BackspaceRemovesWholeCodePoints) {
  auto& name = field("Name", {0, 0});
  name.typeText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // "aé€😀"
  std::vector<std::string> seen;
  // Four code points of 1, 2, 3 and 4 bytes go from the end; the fifth call finds the field empty
  // and changes nothing.
  for (int i = 0; i < 5; ++i) {
    name.backspace();
    seen.push_back(name.text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9", "a", "", ""}));
}

TEST_F(UiInputFieldTest, MalformedTextIsRefusedWholeAndControlsAreLeftOut) {
  auto& name = field("Name", {0, 0});
  name.typeText("Bo");
  // In order: a sequence cut short after a good letter, a lone continuation byte, an overlong
  // form, a surrogate, a value above U+10FFFF and a byte UTF-8 never uses.
  for (const char* bad : {"b\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    Log::clear();
    name.typeText(bad);
    name.setText(bad);
    EXPECT_EQ(name.text(), "Bo");
    // One line from typeText and one from setText, counted afresh for each case.
    EXPECT_EQ(Log::count("not valid UTF-8"), 2u);
  }
  name.typeText("b\n\tby\x7F");
  EXPECT_EQ(name.text(), "Bobby");
}

TEST_F(UiInputFieldTest, EditEventsCarryTheText) {
  auto& name = field("Name", {0, 0});
  name.setCharacterLimit(3);
  std::vector<std::string> changes, ends;
  name.onValueChanged().add([&](const std::string& t) { changes.push_back(t); });
  name.onEndEdit().add([&](const std::string& t) { ends.push_back(t); });
  name.typeText("Rex");
  // The field is full at three, so the text stays the same and no change is reported.
  name.typeText("y");
  name.backspace();
  name.endEdit();
  EXPECT_EQ(changes, (std::vector<std::string>{"Rex", "Re"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Re"}));
}

TEST_F(UiInputFieldTest, PressFocusesAndPressingElsewhereEndsTheEdit) {
  auto& first = field("First", {0, 200});
  auto& second = field("Second", {0, -200});
  std::vector<std::string> ends;
  first.onEndEdit().add([&](const std::string& t) { ends.push_back("first:" + t); });
  second.onEndEdit().add([&](const std::string& t) { ends.push_back("second:" + t); });
  UiSystem& ui = w.system<UiSystem>();

  tap(px({0, 200}));
  EXPECT_TRUE(first.isFocused());
  ui.focusedField()->typeText("Rex");
  tap(px({0, -200}));
  EXPECT_EQ(ui.focusedField(), &second);
  tap(px({0, 700}));
  EXPECT_EQ(ui.focusedField(), nullptr);
  // Nothing is focused any more, so this second tap outside adds no further end event.
  tap(px({0, 700}));
  EXPECT_EQ(ends, (std::vector<std::string>{"first:Rex", "second:"}));

  second.setInteractable(false);
  tap(px({0, -200}));
  EXPECT_EQ(ui.focusedField(), nullptr);
}

TEST_F(UiInputFieldTest, HidingTheFocusedFieldDropsTheFocusQuietly) {
  auto& name = field("Name", {0, 0});
  int ends = 0;
  name.onEndEdit().add([&](const std::string&) { ++ends; });
  tap(px({0, 0}));
  // Hiding drops the focus without an end event, and destroying the field afterwards must not send
  // one either.
  name.gameObject().setActive(false);
  EXPECT_FALSE(name.isFocused());
  w.destroy(name.gameObject());
  tap(px({0, 0}));
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(w.system<UiSystem>().focusedField(), nullptr);
}

}  // namespace
