#include "game/data/CatalogueSchema.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/StartupError.h"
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

void expectString(const json& record, std::string_view key, const Place& place) {
  const json& value = require(record, key, place);
  if (!value.is_string()) fail(place.member(key) + " must be a string, found " + kindOf(value));
}

void checkRecords(const json& array, Place place, std::initializer_list<std::string_view> strings,
                  std::initializer_list<std::string_view> integers) {
  for (size_t i = 0; i < array.size(); ++i) {
    place.index = i;
    const json& record = array[i];
    expectObject(record, place);
    for (std::string_view key : strings) expectString(record, key, place);
    for (std::string_view key : integers) expectInt32(record, key, place);
  }
}

const json& requireSection(const json& document, std::string_view name) {
  const json& section = require(document, name, Place{});
  expectObject(section, Place{name, {}, {}});
  return section;
}

void checkItemCategories(const json& document) {
  for (const auto& category : catalogue::kItemCategories) {
    const json& section = requireSection(document, category.section);
    const Place arrayPlace{category.section, {}, {}};
    checkRecords(requireArray(section, category.name, arrayPlace), Place{category.section, category.name, {}},
                 {"id", "title"}, {"levelUnlock", "price"});
  }
}

void checkFood(const json& document) {
  const json& section = requireSection(document, catalogue::kFoodSection);
  for (std::string_view name : catalogue::kFoodCategories)
    checkRecords(requireArray(section, name, Place{catalogue::kFoodSection, {}, {}}),
                 Place{catalogue::kFoodSection, name, {}}, {"id", "title"},
                 {"levelUnlock", "price", "restors", "shelf"});
}

void checkLevels(const json& document) {
  checkRecords(requireArray(document, catalogue::kLevels, Place{}), Place{catalogue::kLevels, {}, {}}, {},
               {"id", "xp", "coins"});
}

}  // namespace

void CatalogueSchema::check(const json& document) {
  if (!document.is_object()) fail(std::string("the document must be an object, found ") + kindOf(document));
  checkItemCategories(document);
  checkFood(document);
  checkLevels(document);
}

}  // namespace game
