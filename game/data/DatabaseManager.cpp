/*
 * Loads the catalogue of items, foods and levels from one JSON file and answers lookups on it.
 * Startup parses and checks the text, then builds one list per category while also appending each
 * record to a flat list. GetLevelList groups that flat item list by unlock level, and it and
 * GetStringValue read the parsed document, so both return nothing until a load has succeeded. A
 * load failure is logged with the full path and thrown as StartupError, which leaves the status
 * untouched.
 */
#include "game/data/DatabaseManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/Resources.h"
#include "game/base/StartupError.h"
#include "game/data/CatalogueSchema.h"

namespace game {
namespace {

using nlohmann::json;

// The lookups return references, so a miss needs an object that outlives the call: one static
// empty list per list type.
template <class List>
const List& emptyList() {
  static const List empty;
  return empty;
}

// A missing name gives the table's size, so callers must compare the result with the size before
// using it as an index.
template <class Table>
size_t indexOf(const Table& table, std::string_view name) {
  return size_t(std::find(table.begin(), table.end(), name) - table.begin());
}

// Section and name must match in the same row. The position found is also the index into
// itemLists_, because Startup fills that array in table order.
size_t itemCategoryIndex(std::string_view section, std::string_view name) {
  const auto& table = catalogue::kItemCategories;
  return size_t(std::find_if(table.begin(), table.end(),
                             [&](const catalogue::ItemCategory& c) { return c.section == section && c.name == name; }) -
                table.begin());
}

bool isItemSection(std::string_view section) {
  return indexOf(catalogue::kItemSections, section) < catalogue::kItemSections.size();
}

// Both at() and get() throw when the key is absent or the value has the wrong type, so no
// half-filled record is ever built.
std::string text(const json& record, const char* key) { return record.at(key).get<std::string>(); }
int32_t integer(const json& record, const char* key) { return record.at(key).get<int32_t>(); }

}  // namespace

DatabaseManager::DatabaseManager() = default;
DatabaseManager::~DatabaseManager() = default;

void DatabaseManager::Startup() {
  LoadJSONData();
  status_ = ManagerStatus::Started;
  // GetItems and GetFood append to these two lists, so without the clearing a second Startup would
  // hold every record twice.
  allItemsList_.clear();
  allFoodList_.clear();
  for (size_t i = 0; i < catalogue::kItemCategoryCount; ++i)
    itemLists_[i] = GetItems(catalogue::kItemCategories[i].section, catalogue::kItemCategories[i].name);
  for (size_t i = 0; i < catalogue::kFoodCategoryCount; ++i) foodLists_[i] = GetFood(catalogue::kFoodCategories[i]);
}

void DatabaseManager::LoadJSONData() {
  // The full path serves the log messages; the read itself uses the bare file name.
  _filePath = (engine::Resources::assetRoot() / catalogue::kFileName).string();
  std::optional<std::string> fileText = engine::Resources::readText(catalogue::kFileName);
  if (!fileText) {
    engine::Log::error("Catalogue " + _filePath + " is missing or cannot be read");
    throw StartupError(std::string(catalogue::kFileName) + ": the file is missing or cannot be read");
  }
  _result = std::move(*fileText);
  std::string fault;
  std::optional<json> document = engine::JsonText::parse(_result, fault);
  if (!document) {
    engine::Log::error("Catalogue " + _filePath + ": " + fault);
    throw StartupError(std::string(catalogue::kFileName) + ": not valid JSON (" + fault + ")");
  }
  json parsed = std::move(*document);
  // The check runs on the local document, so _data is replaced only by one that passed it.
  try {
    CatalogueSchema::check(parsed);
  } catch (const StartupError& e) {
    engine::Log::error("Catalogue " + _filePath + " rejected: " + e.what());
    throw;
  }
  _data = std::make_unique<json>(std::move(parsed));
}

ItemList DatabaseManager::GetItems(std::string_view JLevel0, std::string_view JLevel1) {
  const engine::Prefs& prefs = engine::Prefs::active();
  const json& array = _data->at(std::string(JLevel0)).at(std::string(JLevel1));
  ItemList list;
  list.reserve(array.size());
  for (const json& record : array) {
    std::string id = text(record, "id");
    // The mere presence of a preference key equal to the identifier marks the item as bought,
    // whatever value it holds. It is read once per load, so a later purchase must set the flag on
    // the record itself.
    const bool bought = prefs.hasKey(id);
    auto item = std::make_shared<Item>(std::move(id), text(record, "title"), integer(record, "levelUnlock"),
                                       integer(record, "price"), bought, false);
    // The flat list takes its copy of the pointer first; after the move below, `item` is null.
    allItemsList_.push_back(item);
    list.push_back(std::move(item));
  }
  return list;
}

FoodList DatabaseManager::GetFood(std::string_view JLevel1) {
  const json& array = _data->at(std::string(catalogue::kFoodSection)).at(std::string(JLevel1));
  FoodList list;
  list.reserve(array.size());
  for (const json& record : array) {
    auto food = std::make_shared<Food>(text(record, "id"), text(record, "title"), integer(record, "levelUnlock"),
                                       integer(record, "price"), integer(record, "restors"),
                                       integer(record, "shelf"));
    allFoodList_.push_back(food);
    list.push_back(std::move(food));
  }
  return list;
}

std::vector<Level> DatabaseManager::GetLevelList() const {
  // One walk over the items instead of one per level; each level keeps the items' load order.
  std::unordered_map<int32_t, std::vector<const Item*>> unlockedAt;
  // The raw pointers stay valid because allItemsList_ owns the records throughout the call. An
  // item with LevelUnlock 3 goes to the level whose Id is 3; one that matches no Id appears in no
  // level.
  for (const auto& item : allItemsList_) unlockedAt[item->LevelUnlock].push_back(item.get());
  std::vector<Level> levels;
  if (!_data) return levels;
  for (const json& record : _data->at(std::string(catalogue::kLevels))) {
    Level level(integer(record, "id"), integer(record, "xp"), integer(record, "coins"));
    if (auto it = unlockedAt.find(level.Id); it != unlockedAt.end())
      for (const Item* item : it->second) level.AddItem(item->ID, item->Title);
    levels.push_back(std::move(level));
  }
  return levels;
}

const ItemList& DatabaseManager::GetItemList(std::string_view JLevel0, std::string_view JLevel1) const {
  const size_t index = itemCategoryIndex(JLevel0, JLevel1);
  if (index < catalogue::kItemCategoryCount) return itemLists_[index];
  // Only a known section with an unknown category is logged; an unknown section gets the empty
  // list silently.
  if (isItemSection(JLevel0)) engine::Log::info("Item list does not exist!!!");
  return emptyList<ItemList>();
}

const FoodList& DatabaseManager::GetFoodList(std::string_view JLevel1) const {
  const size_t index = indexOf(catalogue::kFoodCategories, JLevel1);
  if (index < catalogue::kFoodCategoryCount) return foodLists_[index];
  engine::Log::info("ERROR! Non existant food type.");
  return emptyList<FoodList>();
}

std::vector<std::string> DatabaseManager::GetStringValue(std::string_view JLevel0, std::string_view JLevel1) const {
  std::vector<std::string> messages;
  if (!_data) return messages;
  const auto section = _data->find(JLevel0);
  if (section == _data->end() || !section->is_object()) return messages;
  const auto array = section->find(JLevel1);
  if (array == section->end() || !array->is_array()) return messages;
  for (const json& element : *array) {
    // An element without a string "message" still adds an empty string, so result i belongs to
    // array element i.
    const auto message = element.is_object() ? element.find("message") : element.end();
    const bool usable = element.is_object() && message != element.end() && message->is_string();
    messages.push_back(usable ? message->get<std::string>() : std::string());
  }
  return messages;
}

}  // namespace game
