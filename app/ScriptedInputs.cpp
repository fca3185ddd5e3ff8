/*
 * Reads a player script into a list of steps and checks its form before anything is played. load
 * reads the file and gives its text to parse, which drops comments and blank lines and passes the
 * rest, line by line, to readStep. That picks a reader by the first word; the reader fills in the
 * step or gives a reason, and parse puts the source and line number before it. The first bad line
 * ends the reading with no script at all. Readers use the split words for fields of one word, and
 * the line itself where a name may hold spaces.
 */
#include "app/ScriptedInputs.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/resources/RegularFile.h"

namespace app {
namespace {

using Kind = ScriptedInputs::Step::Kind;

// 216000 frames, an hour at 60 a second.
constexpr int kMostFramesInOneWait = 60 * 60 * 60;
// A clock step moves a year at most: longer is a typing mistake.
constexpr int64_t kMostClockSeconds = 366LL * 24 * 3600;
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

// Splits on any white space, so the carriage return of a Windows line ending is dropped as well.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

template <class T>
std::optional<T> number(const std::string& word) {
  T value{};
  // from_chars does not accept a plus sign, so one is stepped over: +5 reads as 5.
  const char* begin = word.data() + (!word.empty() && word[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
  // The whole word has to be used, so 12abc is refused and not read as 12.
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The words after the first `skip` ones, as written: element names may hold spaces.
std::string after(const std::string& line, size_t skip) {
  // Steps over one word at a time, leaving the position just behind it. For "expect text Title
  // Hello  you" and a skip of 3 the answer is "Hello  you", with both inner spaces kept, which
  // joining the split words would lose.
  size_t at = 0;
  for (size_t i = 0; i < skip; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
  }
  const size_t start = line.find_first_not_of(" \t", at);
  if (start == std::string::npos) return {};
  // Cuts the blanks at the end, and the carriage return of a Windows line ending.
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

// The edges count as on the screen. NaN, which from_chars can read, fails the comparisons and is
// refused.
bool onScreen(float x, float y) { return x >= 0 && x <= kReferenceWidth && y >= 0 && y <= kReferenceHeight; }

// "x y" on the reference screen, or a name.
std::optional<ScriptedInputs::Place> place(const std::string& text) {
  const std::vector<std::string> w = words(text);
  if (w.empty()) return std::nullopt;
  // Two words make a point only when both are numbers: 540 960 is a point, Room 2 is a name.
  const auto x = w.size() == 2 ? number<float>(w[0]) : std::nullopt;
  const auto y = w.size() == 2 ? number<float>(w[1]) : std::nullopt;
  if (x && y) {
    // Two numbers off the screen are an error; they are not taken for a name.
    if (!onScreen(*x, *y)) return std::nullopt;
    // The name is left empty, and the player tells a point from a named place by that.
    return ScriptedInputs::Place{{}, *x, *y};
  }
  return ScriptedInputs::Place{text, 0, 0};
}

bool readWait(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  const auto frames = w.size() == 2 ? number<int>(w[1]) : std::nullopt;
  if (!frames || *frames < 1 || *frames > kMostFramesInOneWait) {
    reason = "wait takes a number of frames from 1 to " + std::to_string(kMostFramesInOneWait);
    return false;
  }
  step.frames = *frames;
  return true;
}

// click NAME, or click NAME if shown.
bool readClick(const std::string& line, const std::vector<std::string>& w, ScriptedInputs::Step& step,
               std::string& reason) {
  // Needs a fourth word, the name: in "click if shown" there are three, so "if shown" is itself
  // the name.
  step.ifShown = w.size() > 3 && w[w.size() - 2] == "if" && w.back() == "shown";
  step.target = after(line, 1);
  if (step.ifShown) step.target = step.target.substr(0, step.target.rfind(" if"));
  // Removes blanks left in front of the cut. When nothing but blanks remains, npos + 1 is 0 and
  // the name comes out empty, which the next test refuses.
  step.target = step.target.substr(0, step.target.find_last_not_of(" \t") + 1);
  if (step.target.empty()) {
    reason = "click needs the name of a UI element";
    return false;
  }
  return true;
}

bool readTap(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  const auto x = w.size() == 3 ? number<float>(w[1]) : std::nullopt;
  const auto y = w.size() == 3 ? number<float>(w[2]) : std::nullopt;
  if (!x || !y || !onScreen(*x, *y)) {
    reason = "tap takes x (0 to 1080) and y (0 to 1920)";
    return false;
  }
  step.x = *x;
  step.y = *y;
  return true;
}

bool readDrag(const std::string& line, ScriptedInputs::Step& step, std::string& reason) {
  const std::string rest = after(line, 1);
  // The added spaces let a "to" at either end of the text be found, and they move each position up
  // by one. In "A to B" the match is at 2, so the start is the first 2 - 1 = 1 character, "A", and
  // the end begins at 2 + 3 = 5, "B". The first " to " is the one that splits, so the start name
  // cannot contain it.
  const size_t to = (" " + rest + " ").find(" to ");
  std::optional<ScriptedInputs::Place> from, into;
  // A match at 0 means that no start place was given, and to - 1 would wrap round.
  if (to != std::string::npos && to > 0) {
    from = place(rest.substr(0, to - 1));
    // The limit keeps substr from throwing when nothing follows "to"; place then gets an empty
    // text and answers none.
    into = place(rest.substr(std::min(rest.size(), to + 3)));
  }
  if (!from || !into) {
    reason = "drag takes a place, 'to' and a place (a name, or x 0 to 1080 and y 0 to 1920)";
    return false;
  }
  step.from = *from;
  step.to = *into;
  return true;
}

bool readPlace(const std::string& line, const char* what, ScriptedInputs::Place& out, std::string& reason) {
  const auto at = place(after(line, 1));
  if (!at) {
    reason = std::string(what) + " takes a place (a name, or x 0 to 1080 and y 0 to 1920)";
    return false;
  }
  out = *at;
  return true;
}

// Works from the split words, so neither the object's name nor the argument can hold a space here.
bool readSend(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  if (w.size() < 3 || w.size() > 4) {
    reason = "send takes an object, an operation and at most one argument";
    return false;
  }
  step.target = w[1];
  step.operation = w[2];
  if (w.size() == 4) step.argument = w[3];
  return true;
}

bool readFocus(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) {
    reason = "focus takes lost or gained";
    return false;
  }
  step.focused = w[1] == "gained";
  return true;
}

bool readClock(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  // The plus sign is required, so a script can only move the clock forward. The first character
  // may be read because words never yields an empty word.
  const auto seconds = w.size() == 2 && w[1][0] == '+' ? number<int64_t>(w[1]) : std::nullopt;
  if (!seconds || *seconds < 1 || *seconds > kMostClockSeconds) {
    reason = "clock takes +seconds, from +1 to +" + std::to_string(kMostClockSeconds);
    return false;
  }
  step.seconds = *seconds;
  return true;
}

// expect pref KEY above X, below X, within LOW HIGH: bounds of a stored number.
bool readBound(const std::vector<std::string>& w, ScriptedInputs::Step& step, std::string& reason) {
  using Compare = ScriptedInputs::Step::Compare;
  // The caller has checked that there are more than 4 words, so w[3] and w[4] exist.
  const bool within = w[3] == "within";
  const auto first = number<double>(w[4]);
  const auto second = within && w.size() == 6 ? number<double>(w[5]) : std::nullopt;
  // from_chars also reads inf and nan, hence the finite tests. Equal bounds are allowed.
  const bool ok = within ? first && second && std::isfinite(*first) && std::isfinite(*second) && *first <= *second
                         : w.size() == 5 && first && std::isfinite(*first);
  if (!ok) {
    reason = within ? "expect pref KEY within takes two numbers, the lower first" : "expect pref KEY " + w[3] + " takes one number";
    return false;
  }
  step.kind = Kind::ExpectPref;
  step.target = w[2];
  step.compare = within ? Compare::Within : w[3] == "above" ? Compare::Above : Compare::Below;
  step.low = *first;
  // With above or below, both fields get the one number, and the player reads low for above and
  // high for below.
  step.high = within ? *second : *first;
  return true;
}

bool readExpect(const std::string& line, const std::vector<std::string>& w, ScriptedInputs::Step& step,
                std::string& reason) {
  // A bare expect leaves this empty, which matches no branch and ends in the list of forms.
  const std::string what = w.size() > 1 ? w[1] : "";
  if ((what == "shown" || what == "hidden") && w.size() > 2) {
    step.kind = what == "shown" ? Kind::ExpectShown : Kind::ExpectHidden;
    step.target = after(line, 2);
  } else if (what == "pref" && w.size() == 4) {
    step.kind = Kind::ExpectPref;
    step.target = w[2];
    step.argument = w[3];
  } else if (what == "pref" && w.size() > 4 && (w[3] == "above" || w[3] == "below" || w[3] == "within")) {
    return readBound(w, step, reason);
  } else if ((what == "state" || what == "text") && w.size() > 3) {
    step.kind = what == "state" ? Kind::ExpectState : Kind::ExpectText;
    step.target = w[2];
    // The object's name is one word here, and what follows it may hold spaces.
    step.argument = after(line, 3);
  } else if (what == "coins" && after(line, 2) == "by the rules") {
    step.kind = Kind::ExpectCoins;
  } else if (what == "numbers" && w.size() == 3 && w[2] == "sound") {
    step.kind = Kind::ExpectNumbers;
  } else if (what == "quit" && w.size() == 2) {
    step.kind = Kind::ExpectQuit;
  } else if (what == "log" && w.size() > 2) {
    step.kind = Kind::ExpectLog;
    step.argument = after(line, 2);
  } else {
    reason = "expect takes shown NAME, hidden NAME, pref KEY [above|below] VALUE, pref KEY within LOW HIGH, state NAME STATE, text NAME WORDS, log WORDS, coins by the rules, numbers sound or quit";
    return false;
  }
  return true;
}

// The line must hold at least one word, since w[0] is read unchecked; parse skips blank lines
// before calling. The reason is set on each path that answers none.
std::optional<ScriptedInputs::Step> readStep(const std::string& line, std::string& reason) {
  const std::vector<std::string> w = words(line);
  ScriptedInputs::Step step;
  bool ok = true;
  if (w[0] == "wait") {
    step.kind = Kind::Wait;
    ok = readWait(w, step, reason);
  } else if (w[0] == "click") {
    step.kind = Kind::Click;
    ok = readClick(line, w, step, reason);
  } else if (w[0] == "button") {
    step.kind = Kind::Button;
    const auto choice = w.size() == 2 ? number<int>(w[1]) : std::nullopt;
    // A negative choice is refused here because the player uses it in a remainder to pick the
    // button.
    ok = choice && *choice >= 0;
    if (ok) step.choice = *choice;
    else reason = "button takes which shown button, a whole number from 0";
  } else if (w[0] == "tap") {
    step.kind = Kind::Tap;
    ok = readTap(w, step, reason);
  } else if (w[0] == "drag") {
    step.kind = Kind::Drag;
    ok = readDrag(line, step, reason);
  } else if (w[0] == "press") {
    step.kind = Kind::Press;
    ok = readPlace(line, "press", step.from, reason);
  } else if (w[0] == "move") {
    step.kind = Kind::Move;
    ok = readPlace(line, "move", step.to, reason);
  } else if (w[0] == "release") {
    step.kind = Kind::Release;
    if (w.size() != 1) {
      reason = "release takes nothing: the finger lifts where it is";
      ok = false;
    }
  } else if (w[0] == "send") {
    step.kind = Kind::Send;
    ok = readSend(w, step, reason);
  } else if (w[0] == "key") {
    step.kind = Kind::Key;
    if (w.size() != 2 || w[1] != "escape") {
      reason = "key takes escape (the back key)";
      ok = false;
    }
  } else if (w[0] == "focus") {
    step.kind = Kind::Focus;
    ok = readFocus(w, step, reason);
  } else if (w[0] == "clock") {
    step.kind = Kind::Clock;
    ok = readClock(w, step, reason);
  } else if (w[0] == "expect") {
    // No kind is set before this call: readExpect chooses it from the second word.
    ok = readExpect(line, w, step, reason);
  } else {
    reason = "unknown step '" + w[0] + "' (wait, click, button, tap, drag, press, move, release, send, key, focus, clock or expect)";
    ok = false;
  }
  if (!ok) return std::nullopt;
  return step;
}

}  // namespace

std::optional<ScriptedInputs> ScriptedInputs::load(const std::filesystem::path& file, std::string& error) {
  // A script is a page of text; anything larger is a mistake (or /dev/zero).
  constexpr size_t kMaxScriptBytes = 1u << 20;
  std::string why;
  const std::optional<std::string> text = engine::RegularFile::read(file, kMaxScriptBytes, why);
  if (!text) {
    // No line number here, as no line was read; the reason from the file reader is given instead.
    error = file.string() + ": cannot be used as a script (" + why + ")";
    return std::nullopt;
  }
  return parse(*text, file.string(), error);
}

std::optional<ScriptedInputs> ScriptedInputs::parse(std::string_view text, std::string_view source,
                                                    std::string& error) {
  ScriptedInputs script;
  script.source_ = source;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines are skipped, so messages name the line as an editor shows it.
    ++number;
    // A # starts a comment wherever it stands, so names and texts cannot contain one. Without a #
    // the find answers npos and the whole line is kept.
    line = line.substr(0, line.find('#'));
    if (words(line).empty()) continue;
    std::string reason;
    auto step = readStep(line, reason);
    if (!step) {
      error = std::string(source) + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
    // Checked when a further step turns up, so expect quit can stand only at the end.
    // ScriptedInputs::play relies on that when it compares the last step's kind.
    if (!script.steps_.empty() && script.steps_.back().kind == Kind::ExpectQuit) {
      error = std::string(source) + ":" + std::to_string(number) + ": nothing can follow 'expect quit': the game has ended";
      return std::nullopt;
    }
    // Kept in the step so that a failure during play can name the line.
    step->line = number;
    script.steps_.push_back(std::move(*step));
  }
  return script;
}

}  // namespace app
