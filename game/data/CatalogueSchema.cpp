#include "game/data/CatalogueSchema.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/StartupError.h"
#include "game/data/CatalogueLayout.h"

namespace game {
namespace {

using nlohmann::json;

// Where in the document a value sits; its words are only made when something is wrong.
struct Place {
  std::string_view section;  // empty for the top level
  std::string_view array;
  std::optional<size_t> index;

  std::string text() const {
    if (section.empty()) return "the top level";
    std::string out(section);
    if (!array.empty()) out.append("/").append(array);
    if (index) out.append("[").append(std::to_string(*index)).append("]");
    return out;
  }
  std::string member(std::string_view key) const {
    return section.empty() ? std::string(key) : text().append(".").append(key);
  }
};

const char* kindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::null: return "null";
    default: return "a number";
  }
}

[[noreturn]] void fail(const std::string& problem) {
  throw StartupError(std::string(catalogue::kFileName) + ": " + problem);
}

void expectObject(const json& value, const Place& place) {
  if (!value.is_object()) fail(place.text() + " must be an object, found " + kindOf(value));
}

const json& require(const json& object, std::string_view key, const Place& place) {
  auto it = object.find(key);
  if (it != object.end()) return *it;
  if (place.section.empty()) fail("missing \"" + std::string(key) + "\" at the top level");
  fail("missing \"" + std::string(key) + "\" in " + place.text());
}

const json& requireArray(const json& object, std::string_view key, const Place& place) {
  const json& value = require(object, key, place);
  if (!value.is_array()) {
    const std::string where = place.section.empty() ? std::string(key) : Place{place.section, key, {}}.text();
    fail(where + " must be an array, found " + kindOf(value));
  }
  return value;
}

bool fitsInt32(const json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
  const int64_t n = value.get<int64_t>();
  return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

void expectInt32(const json& record, std::string_view key, const Place& place) {
  const json& value = require(record, key, place);
  if (value.is_number_integer()) {
    if (!fitsInt32(value)) fail(place.member(key) + " must fit in 32 bits, found " + value.dump());
    return;
  }
  if (value.is_number_float())
    fail(place.member(key) + " must be an integer without fraction or exponent, found " + value.dump());
  fail(place.member(key) + " must be an integer, found " + kindOf(value));
}

// Prices and level rewards far past anything a player earns would let one purchase or level-up
// wrap the balance; a catalogue that asks for them is refused.
constexpr int64_t kMaxAmount = 1'000'000;

void expectAmount(const json& record, std::string_view key, const Place& place) {
  const json& value = record.at(std::string(key));
  const int64_t n = value.get<int64_t>();
  if (n < 0 || n > kMaxAmount)
    fail(place.member(key) + " must be between 0 and " + std::to_string(kMaxAmount) + ", found " + value.dump());
}

// An id becomes a save key (the ownership mark) and a piece of picture paths: letters, digits and
// '-' with at least one '-', which none of the game's own save keys has.
void expectId(const std::string& id, const Place& place) {
  const bool usable = id.find('-') != std::string::npos && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
  if (!usable)
    fail(place.member("id") + " " + json(id).dump() +
         " must be letters, digits and '-' with at least one '-' (it names a saved value)");
}

// Every id once across the whole catalogue: the same id would share one ownership mark.
class IdRegister {
public:
  void add(const json& record, const Place& place) {
    const std::string id = record.at("id").get<std::string>();
    expectId(id, place);
    const auto [it, isNew] = places_.emplace(id, place.text());
    if (!isNew) fail(place.member("id") + " " + json(id).dump() + " is already the id of " + it->second);
  }

private:
  std::map<std::string, std::string, std::less<>> places_;
};

void expectString(const json& record, std::string_view key, const Place& place) {
  const json& value = require(record, key, place);
  if (!value.is_string()) fail(place.member(key) + " must be a string, found " + kindOf(value));
}

// What a list's records hold: their text and whole-number members, which of those are amounts,
// and whether they carry a catalogue id.
struct RecordShape {
  std::initializer_list<std::string_view> strings;
  std::initializer_list<std::string_view> integers;
  std::initializer_list<std::string_view> amounts;
  IdRegister* ids = nullptr;
};

void checkRecords(const json& array, Place place, const RecordShape& shape) {
  for (size_t i = 0; i < array.size(); ++i) {
    place.index = i;
    const json& record = array[i];
    expectObject(record, place);
    for (std::string_view key : shape.strings) expectString(record, key, place);
    for (std::string_view key : shape.integers) expectInt32(record, key, place);
    for (std::string_view key : shape.amounts) expectAmount(record, key, place);
    if (shape.ids) shape.ids->add(record, place);
  }
}

const json& requireSection(const json& document, std::string_view name) {
  const json& section = require(document, name, Place{});
  expectObject(section, Place{name, {}, {}});
  return section;
}

void checkItemCategories(const json& document, IdRegister& ids) {
  for (const auto& category : catalogue::kItemCategories) {
    const json& section = requireSection(document, category.section);
    const Place arrayPlace{category.section, {}, {}};
    checkRecords(requireArray(section, category.name, arrayPlace), Place{category.section, category.name, {}},
                 {{"id", "title"}, {"levelUnlock", "price"}, {"price"}, &ids});
  }
}

void checkFood(const json& document, IdRegister& ids) {
  const json& section = requireSection(document, catalogue::kFoodSection);
  for (std::string_view name : catalogue::kFoodCategories)
    checkRecords(requireArray(section, name, Place{catalogue::kFoodSection, {}, {}}),
                 Place{catalogue::kFoodSection, name, {}},
                 {{"id", "title"}, {"levelUnlock", "price", "restors", "shelf"}, {"price"}, &ids});
}

void checkLevels(const json& document) {
  const json& levels = requireArray(document, catalogue::kLevels, Place{});
  // Without a level there is nothing to level up to and the XP bar has no end.
  if (levels.empty()) fail(std::string(catalogue::kLevels) + " must list at least one level");
  checkRecords(levels, Place{catalogue::kLevels, {}, {}}, {{}, {"id", "xp", "coins"}, {"coins"}, nullptr});
}

}  // namespace

void CatalogueSchema::check(const json& document) {
  if (!document.is_object()) fail(std::string("the document must be an object, found ") + kindOf(document));
  IdRegister ids;
  checkItemCategories(document, ids);
  checkFood(document, ids);
  checkLevels(document);
}

}  // namespace game
