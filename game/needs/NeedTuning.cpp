/*
 * Turns the tuning JSON into a NeedTuning, stopping with a StartupError at the first problem. load
 * fetches the text and parse checks it section by section through small helpers that find a member
 * and then test its type and range. Since a failed check throws, no default from the header ever
 * replaces a missing value. applyTo then copies one meter's rates into a live meter.
 */
#include "game/needs/NeedTuning.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/resources/JsonText.h"
#include "engine/resources/Resources.h"
#include "game/base/StartupError.h"
#include "game/needs/NeedMeter.h"

namespace game {
namespace {

using nlohmann::json;

// Never returning is what lets callers dereference a search result right after their check,
// without an else branch.
[[noreturn]] void fail(const std::string& problem) { throw StartupError("needs.json: " + problem); }

std::string where(const char* section, const char* field) {
  return std::string("\"") + section + "\".\"" + field + "\"";
}

// The reference points into the parsed document, which must outlive it; parse keeps the document
// until all values are copied out.
const json& member(const json& section, const char* sectionName, const char* field) {
  const auto found = section.find(field);
  if (found == section.end()) fail(where(sectionName, field) + " is missing");
  return *found;
}

const json& section(const json& document, const char* name) {
  const auto found = document.find(name);
  if (found == document.end()) fail(std::string("section \"") + name + "\" is missing");
  if (!found->is_object()) fail(std::string("section \"") + name + "\" must be an object");
  return *found;
}

float number(const json& section, const char* sectionName, const char* field) {
  const json& value = member(section, sectionName, field);
  if (!value.is_number()) fail(where(sectionName, field) + " must be a number, not " + value.type_name());
  const float result = value.get<float>();
  // Tested after the conversion: 1e39 is a valid JSON number but lies beyond the range of float.
  if (!std::isfinite(result)) fail(where(sectionName, field) + " must be a finite number");
  return result;
}

// Used for the seconds between two steps of a meter, where 0 would leave no pause.
float positive(const json& section, const char* sectionName, const char* field) {
  const float result = number(section, sectionName, field);
  if (result <= 0) fail(where(sectionName, field) + " must be above 0");
  return result;
}

NeedTuning::Meter meter(const json& document, const char* name) {
  const json& s = section(document, name);
  NeedTuning::Meter tuning;
  tuning.incSpeed = positive(s, name, "incSpeed");
  tuning.decSpeed = positive(s, name, "decSpeed");
  tuning.incValue = number(s, name, "incValue");
  // Zero is allowed because a rise with bound 0 still makes one step; a bound of -1 would make
  // none.
  if (tuning.incValue < 0) fail(where(name, "incValue") + " must not be negative");
  return tuning;
}

int wholeSeconds(const json& document, const char* name, const char* field) {
  const json& value = member(section(document, name), name, field);
  // 60 passes, but 60.0 is refused because JSON holds it as a floating-point number. Comparing as
  // 64 bits catches 2147483648 before it is narrowed to int.
  if (!value.is_number_integer() || value.get<int64_t>() <= 0 || value.get<int64_t>() > INT32_MAX)
    fail(where(name, field) + " must be a whole number of seconds above 0");
  return value.get<int>();
}

}  // namespace

// The value and the running flags stay untouched, so a routine already under way takes the new
// speed at its next wait.
void NeedTuning::Meter::applyTo(NeedMeter& meter) const {
  meter.incSpeed = incSpeed;
  meter.decSpeed = decSpeed;
  meter.incValue = incValue;
}

NeedTuning NeedTuning::load() {
  const std::optional<std::string> text = engine::Resources::readText(kPath);
  if (!text) fail("the file is missing or cannot be read (" + (engine::Resources::assetRoot() / kPath).string() + ")");
  return parse(*text);
}

NeedTuning NeedTuning::parse(std::string_view text) {
  std::string fault;
  std::optional<json> parsed = engine::JsonText::parse(text, fault);
  if (!parsed) fail("not valid JSON (" + fault + ")");
  const json document = std::move(*parsed);
  if (!document.is_object()) fail("the document must be an object of sections");
  NeedTuning tuning;
  tuning.eat = meter(document, "EatManager");
  tuning.play = meter(document, "PlayManager");
  tuning.sleep = meter(document, "SleepManager");
  tuning.wc = meter(document, "WCManager");
  tuning.stroksiDecSpeed = wholeSeconds(document, "Stroksi", "DecSpeed");
  // The one number with no range check: zero and negative values are accepted as long as they are
  // finite.
  tuning.miniGameValue = number(section(document, "HappinesMiniGames"), "HappinesMiniGames", "value");
  return tuning;
}

}  // namespace game
