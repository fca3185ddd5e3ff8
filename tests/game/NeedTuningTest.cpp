/*
 * Checks that the tuning text is read into the matching fields of NeedTuning, and that a defect is
 * thrown as a StartupError whose message starts with the file name and says what is wrong. Most
 * broken documents are made from one good sample by a single replacement, so a message can be tied
 * to one defect.
 */
#include <gtest/gtest.h>

#include "game/base/StartupError.h"
#include "game/needs/NeedTuning.h"

using game::NeedTuning;

namespace {

// All the numbers differ, so one read into the wrong field cannot match by coincidence.
constexpr const char* kDistinct = R"({
  "EatManager": {"incSpeed": 1, "decSpeed": 2, "incValue": 3},
  "PlayManager": {"incSpeed": 4, "decSpeed": 5, "incValue": 6},
  "SleepManager": {"incSpeed": 7, "decSpeed": 8, "incValue": 9},
  "WCManager": {"incSpeed": 10, "decSpeed": 11, "incValue": 12},
  "Stroksi": {"DecSpeed": 13},
  "HappinesMiniGames": {"value": 14.5}
})";

// kDistinct with one piece of text replaced.
std::string distinctWith(const std::string& from, const std::string& to) {
  std::string text = kDistinct;
  // Replaces the first match only. The text must occur in kDistinct: otherwise find returns npos
  // and replace throws std::out_of_range.
  text.replace(text.find(from), from.size(), to);
  return text;
}

std::string problemWith(const std::string& text) {
  try {
    NeedTuning::parse(text);
  } catch (const game::StartupError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(NeedTuning, EachSectionTunesItsOwnMeter) {
  const NeedTuning t = NeedTuning::parse(kDistinct);
  // Same order as the sections in kDistinct, so meter i holds 3i + 1 to 3i + 3: wc, with i = 3,
  // holds 10, 11 and 12.
  const NeedTuning::Meter* meters[] = {&t.eat, &t.play, &t.sleep, &t.wc};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(meters[i]->incSpeed, float(3 * i + 1));
    EXPECT_EQ(meters[i]->decSpeed, float(3 * i + 2));
    EXPECT_EQ(meters[i]->incValue, float(3 * i + 3));
  }
  EXPECT_EQ(t.stroksiDecSpeed, 13);
  EXPECT_EQ(t.miniGameValue, 14.5f);
}

TEST(NeedTuning, TheShippedFileLoads) { EXPECT_NO_THROW(NeedTuning::load()); }

TEST(NeedTuning, ABrokenFileNamesTheFileAndWhatIsWrong) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\"EatManager\": ", "needs.json: not valid JSON"},
      {"[1, 2]", "needs.json: the document must be an object"},
      {distinctWith("\"WCManager\"", "\"WcManager\""), "section \"WCManager\" is missing"},
      {distinctWith("{\"DecSpeed\": 13}", "13"), "section \"Stroksi\" must be an object"},
      {distinctWith("\"incSpeed\": 4, ", ""), "\"PlayManager\".\"incSpeed\" is missing"},
      {distinctWith("\"decSpeed\": 8", "\"decSpeed\": \"8\""), "\"SleepManager\".\"decSpeed\" must be a number, not string"},
      {distinctWith("\"incSpeed\": 1,", "\"incSpeed\": 0,"), "\"EatManager\".\"incSpeed\" must be above 0"},
      {distinctWith("\"incValue\": 12", "\"incValue\": -1"), "\"WCManager\".\"incValue\" must not be negative"},
      {distinctWith("\"DecSpeed\": 13", "\"DecSpeed\": 1.5"), "\"Stroksi\".\"DecSpeed\" must be a whole number"},
      {distinctWith("\"value\": 14.5", "\"worth\": 14.5"), "\"HappinesMiniGames\".\"value\" is missing"}};
  for (const auto& [text, problem] : cases) {
    const std::string message = problemWith(text);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix; the text "no error" fails it.
    EXPECT_EQ(message.rfind("needs.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(problem), std::string::npos) << message;
  }
}
