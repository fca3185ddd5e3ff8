// Content rules for the shipped catalogue (assets/Items.json) and the need tuning
// (assets/tuning/needs.json). Each rule lists what it finds wrong; the shipped files must give
// no findings, and a catalogue with one planted fault must be caught by the matching rule, so
// no rule can pass by looking at nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Findings = std::vector<std::string>;

// Both parsed files travel together, so one signature serves every rule. Copying a Content copies
// the whole JSON trees, which lets a planted fault alter its copy and leave the shipped data as it
// was.
struct Content {
  json items;
  json needs;
};

// One exchangeable-furniture or wardrobe category: where it sits in the file, and the first two
// words of its identifiers. The second word picks the level-up icon, so it must be the icon
// table's word ("tiles", "hat"), or our own "bedclothes" for bed linen.
struct SlotCategory {
  // Key of the outer object in Items.json; category is the key of the array inside it.
  const char* room;
  const char* category;
  // First word of the identifiers, which can differ from the room key: "bed-room" items start with
  // "bedroom", "living-room" items with "living".
  const char* firstWord;
  // Second word of the identifiers. For wc/tile it is "tiles", so an id there has to begin
  // "wc-tiles-" followed by a number.
  const char* iconWord;
};

// The slot rules walk this table and not the file, so a category added to the catalogue goes
// unchecked until it has a row here.
const SlotCategory kSlotCategories[] = {
    {"living-room", "tv", "living", "tv"},
    {"living-room", "carpet", "living", "carpet"},
    {"living-room", "wall", "living", "wall"},
    {"living-room", "floor", "living", "floor"},
    {"living-room", "picture", "living", "picture"},
    {"kitchen", "fridge1", "kitchen", "fridge1"},
    {"kitchen", "window", "kitchen", "window"},
    {"kitchen", "table", "kitchen", "table"},
    {"wc", "tile", "wc", "tiles"},
    {"wc", "toilet", "wc", "toilet"},
    {"wc", "carpet", "wc", "carpet"},
    {"wc", "curtain", "wc", "curtain"},
    {"bed-room", "lamp", "bedroom", "lamp"},
    {"bed-room", "bed-clothes", "bedroom", "bedclothes"},
    {"bed-room", "bed", "bedroom", "bed"},
    {"wardrobe", "hats", "wardrobe", "hat"},
    {"wardrobe", "glasses", "wardrobe", "glasses"},
    {"wardrobe", "eyes", "wardrobe", "eyes"},
    {"wardrobe", "clothes", "wardrobe", "clothes"},
    {"wardrobe", "fur", "wardrobe", "fur"},
};

// Each entry serves both as the key under "food" and as the second word of the identifiers, as in
// "food-fast-food-" plus a number.
const char* const kFoodCategories[] = {"desserts", "drinks",  "fast-food", "fruits",
                                       "meals",    "potions", "vegetables"};

// Foods the eating rules recognise by identifier, with the list each must be filed in.
const std::pair<const char*, const char*> kNamedFoods[] = {
    {"potions", "food-potions-1-Energy-Potion"},
    {"potions", "food-potions-2-Hungry-Potion"},
    {"potions", "food-potions-3-Max-Potion"},
    {"potions", "food-potions-4-Sleep-Potion"},
    {"potions", "food-potions-7-Strawberry-Juice"},
    {"drinks", "food-drinks-1-Coffee"},
    {"drinks", "food-drinks-2-Ice-Tea"},
    {"drinks", "food-drinks-3-Milk"},
    {"drinks", "food-drinks-4-Milkshake"},
    {"drinks", "food-drinks-5-Orange-Juice"},
    {"drinks", "food-drinks-6-Orangeade"},
};

// Sections of needs.json that hold incSpeed, decSpeed and incValue. The rules read both speeds as
// seconds per point, so a larger number means a slower change.
const char* const kMeters[] = {"EatManager", "PlayManager", "SleepManager", "WCManager"};

constexpr int kSlotsPerShelf = 3;
// The potions page hides its labels and some slots: at most 3, 1 and 2 foods show on its shelves.
constexpr int kVisiblePotionSlots[] = {3, 1, 2};
// Seconds in an hour, the unit in which the rules measure decSpeed and incSpeed.
constexpr double kHour = 3600.0;
constexpr double kHungryLook = 20.0;  // at or below this the pet shows it is hungry

// at() throws a json::exception when the room or category is missing, and run() turns that into a
// finding. The result refers into items, so items must outlive it.
const json& slotList(const json& items, const SlotCategory& c) {
  return items.at(c.room).at(c.category);
}
const json& foodList(const json& items, const std::string& c) {
  return items.at("food").at(c);
}

std::string where(const SlotCategory& c) {
  return std::string(c.room) + "/" + c.category;
}

// Goes through categories in table order and items in file order. A missing category throws out of
// the walk, so the findings gathered up to then are lost and run() reports one malformed-content
// finding instead.
void forEachSlotItem(const json& items, const std::function<void(const SlotCategory&, const json&)>& visit) {
  for (const auto& category : kSlotCategories)
    for (const auto& item : slotList(items, category)) visit(category, item);
}

void forEachFood(const json& items, const std::function<void(const std::string&, const json&)>& visit) {
  for (const char* category : kFoodCategories)
    for (const auto& food : foodList(items, category)) visit(category, food);
}

// Guards the later get<int>() calls, which convert without a range check. Fractions are refused by
// type, so 12.5 fails, and so does 3.0.
bool isInt32(const json& v) {
  if (!v.is_number_integer()) return false;
  // The parser stores non-negative integers as unsigned, so they are compared as 64-bit unsigned
  // first. Reading a huge one as signed could wrap it into range.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  const auto n = v.get<std::int64_t>();
  // Reached by negative numbers and by values assigned in code from signed types, such as the
  // 5000000000 planted as an xp, which exceeds 2147483647.
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

void checkMembers(const json& object, const std::string& place, const std::vector<std::string>& ints,
                  Findings& out) {
  // Leaving here gives one finding for the record instead of one for each expected member.
  if (!object.is_object()) {
    out.push_back(place + ": not an object");
    return;
  }
  // contains() has to come before the lookup, because operator[] on a const object requires the
  // key to exist.
  for (const auto& name : ints)
    if (!object.contains(name) || !isInt32(object[name]))
      out.push_back(place + ": \"" + name + "\" missing or not a 32-bit integer");
}

// Reports problems instead of throwing, so one run can list the faults of many records. An empty
// array passes here; itemCounts and levelTable judge the length.
void checkArrayOfRecords(const json& parent, const std::string& key, const std::string& place,
                         const std::vector<std::string>& ints, bool titled, Findings& out) {
  if (!parent.is_object() || !parent.contains(key) || !parent[key].is_array()) {
    out.push_back(place + ": array missing");
    return;
  }
  for (std::size_t i = 0; i < parent[key].size(); ++i) {
    const json& record = parent[key][i];
    const auto entry = place + "[" + std::to_string(i) + "]";
    checkMembers(record, entry, ints, out);
    // A record that is not an object has already been reported by checkMembers, and looking up
    // text members in it would add nothing.
    if (!titled || !record.is_object()) continue;
    for (const char* text : {"id", "title"})
      if (!record.contains(text) || !record[text].is_string() || record[text].get<std::string>().empty())
        out.push_back(entry + ": \"" + text + "\" missing or not a non-empty string");
  }
}

// --- catalogue rules ---------------------------------------------------------------------------

Findings requiredMembers(const Content& c) {
  Findings out;
  // value() supplies an empty object when the room is absent, so the category is reported as a
  // missing array and the loop goes on to the next one.
  for (const auto& category : kSlotCategories)
    checkArrayOfRecords(c.items.value(category.room, json::object()), category.category, where(category),
                        {"levelUnlock", "price"}, true, out);
  for (const char* category : kFoodCategories)
    checkArrayOfRecords(c.items.value("food", json::object()), category, std::string("food/") + category,
                        {"levelUnlock", "price", "restors", "shelf"}, true, out);
  // Level records carry no title and their id is a number, so the check for text members is
  // switched off.
  checkArrayOfRecords(c.items, "Levels", "Levels", {"id", "xp", "coins"}, false, out);
  return out;
}

Findings uniqueIdentifiers(const Content& c) {
  Findings out;
  // One set covers furniture, wardrobe and food, so an id shared between two categories is caught
  // as well as a repeat within one list.
  std::set<std::string> seen;
  auto note = [&](const json& item) {
    const auto id = item.at("id").get<std::string>();
    // insert() returns false in second when the id was already present. Three copies of an id
    // therefore give two findings.
    if (!seen.insert(id).second) out.push_back("duplicate id " + id);
  };
  forEachSlotItem(c.items, [&](const SlotCategory&, const json& item) { note(item); });
  forEachFood(c.items, [&](const std::string&, const json& food) { note(food); });
  return out;
}

// Identifiers become preference keys and parts of resource paths, and the kitchen row finds a
// food's picture folder from the digits after its category: letters, digits and "-" only.
Findings identifierForm(const Content& c) {
  Findings out;
  // A leading zero is refused: "-7" and "-12" match, "-0" and "-07" do not.
  const std::string number = "-[1-9][0-9]*";
  // One or more words, each starting with a capital and holding letters only. "-Sky-Blue-Tiles"
  // matches as three words; a digit, a slash or a dot breaks the match.
  const std::string name = "(-[A-Z][A-Za-z]*)+";
  forEachSlotItem(c.items, [&](const SlotCategory& category, const json& item) {
    const std::regex form(std::string(category.firstWord) + "-" + category.iconWord + number + name);
    const auto id = item.at("id").get<std::string>();
    // regex_match must consume the whole id, so stray characters at either end fail too.
    // "living-wall-2-../Mint" fails right after "2-", where a capital letter is required.
    if (!std::regex_match(id, form)) out.push_back(where(category) + ": bad id " + id);
  });
  forEachFood(c.items, [&](const std::string& category, const json& food) {
    const auto id = food.at("id").get<std::string>();
    // The category name is part of the pattern, so a food filed in the wrong list is noticed by
    // its id: "food-vegetables-9-Apple" cannot match under fruits.
    if (!std::regex_match(id, std::regex("food-" + category + number + name)))
      out.push_back("food/" + category + ": bad id " + id);
  });
  return out;
}

Findings itemCounts(const Content& c) {
  Findings out;
  // Both bounds are inclusive: a slot category with 3 or 8 items passes, one with 2 or 9 does not.
  auto check = [&](const json& list, const std::string& place, std::size_t low, std::size_t high) {
    if (list.size() < low || list.size() > high)
      out.push_back(place + ": " + std::to_string(list.size()) + " items, wanted " + std::to_string(low) +
                    "-" + std::to_string(high));
  };
  for (const auto& category : kSlotCategories) check(slotList(c.items, category), where(category), 3, 8);
  for (const char* category : kFoodCategories)
    check(foodList(c.items, category), std::string("food/") + category, 4, 8);
  return out;
}

Findings namedFoods(const Content& c) {
  Findings out;
  for (const auto& [category, id] : kNamedFoods) {
    bool found = false;
    // Looks in the named list alone, so a food moved to another category counts as missing even
    // though its id is still in the catalogue.
    for (const auto& food : foodList(c.items, category)) found = found || food.at("id") == id;
    if (!found) out.push_back(std::string(id) + " missing from food/" + category);
  }
  return out;
}

Findings levelTable(const Content& c) {
  Findings out;
  const auto& levels = c.items.at("Levels");
  // Elements run from index 0, so 21 of them are needed for index 20 to exist.
  if (levels.size() < 21) out.push_back("only " + std::to_string(levels.size()) + " level elements");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    const auto at = "Levels[" + std::to_string(i) + "]";
    // An element's id is the level its level-up reaches, so the splash lists what just unlocked.
    if (level.at("id").get<std::size_t>() != i + 1)
      out.push_back(at + ": id is not " + std::to_string(i + 1));
    if (level.at("coins").get<int>() < 0) out.push_back(at + ": negative coins");
    // Starting the comparisons at element 2 keeps element 0 out of them, since element 1 would
    // otherwise be measured against it.
    if (i < 2) continue;  // element 0 is never used
    // Equal xp is a fault here, because two levels would share one threshold. Coins below may stay
    // level and are reported only when they drop.
    if (level.at("xp").get<int>() <= levels[i - 1].at("xp").get<int>())
      out.push_back(at + ": xp does not rise");
    if (level.at("coins").get<int>() < levels[i - 1].at("coins").get<int>())
      out.push_back(at + ": coins fall");
  }
  // Element 1 was skipped by the loop's comparisons, so its lower bound is set here. Together with
  // the strict rise, this makes xp positive from element 1 onward.
  if (levels.size() > 1 && levels[1].at("xp").get<int>() <= 0)
    out.push_back("Levels[1]: xp must be positive");
  return out;
}

Findings unlockLevels(const Content& c) {
  Findings out;
  std::set<int> levelIds;
  for (const auto& level : c.items.at("Levels")) levelIds.insert(level.at("id").get<int>());
  // Counts furniture and wardrobe items per unlock level. Foods are checked for an existing level
  // but are not counted, so a level that unlocks nothing but food is still reported.
  std::map<int, int> unlockedAt;
  auto check = [&](const std::string& place, const json& item) {
    const int level = item.at("levelUnlock").get<int>();
    if (!levelIds.count(level))
      out.push_back(place + ": " + item.at("id").get<std::string>() + " unlocks at missing level " +
                    std::to_string(level));
  };
  forEachSlotItem(c.items, [&](const SlotCategory& category, const json& item) {
    check(where(category), item);
    ++unlockedAt[item.at("levelUnlock").get<int>()];
  });
  forEachFood(c.items,
              [&](const std::string& category, const json& food) { check("food/" + category, food); });
  // Level 1 is exempt because nobody reaches it by levelling up; its items are there from the
  // start.
  for (int level : levelIds)
    if (level > 1 && !unlockedAt.count(level))
      out.push_back("reaching level " + std::to_string(level) + " unlocks nothing");
  return out;
}

// Slots start on their category's first item, and the arrows walk from there to the dearest.
Findings slotProgression(const Content& c) {
  Findings out;
  for (const auto& category : kSlotCategories) {
    const auto& list = slotList(c.items, category);
    // list[0] needs at least one item. An empty list is left to itemCounts, which wants three or
    // more.
    if (list.empty()) continue;
    if (list[0].at("levelUnlock") != 1 || list[0].at("price") != 0)
      out.push_back(where(category) + ": first item is not a free level-1 starter");
    for (std::size_t i = 1; i < list.size(); ++i) {
      // Price and level are tested separately, and equal neighbours are allowed. Prices 0, 50, 50,
      // 80 pass; 0, 80, 50 gives a finding for the third item.
      if (list[i].at("levelUnlock").get<int>() < list[i - 1].at("levelUnlock").get<int>() ||
          list[i].at("price").get<int>() < list[i - 1].at("price").get<int>())
        out.push_back(where(category) + ": " + list[i].at("id").get<std::string>() +
                      " is cheaper or earlier than the item before it");
      // Eyes are excepted because the loop further down demands that all of them cost 0. The
      // std::string makes this a comparison of text, not of pointers.
      if (category.category != std::string("eyes") && list[i].at("price").get<int>() <= 0)
        out.push_back(where(category) + ": " + list[i].at("id").get<std::string>() + " is free");
    }
  }
  // The eye cycle ignores price and level, so the catalogue must not promise either.
  for (const auto& eyes : c.items.at("wardrobe").at("eyes"))
    if (eyes.at("price") != 0 || eyes.at("levelUnlock") != 1)
      out.push_back("wardrobe/eyes: " + eyes.at("id").get<std::string>() + " has a price or a lock");
  return out;
}

Findings foodValues(const Content& c) {
  Findings out;
  forEachFood(c.items, [&](const std::string& category, const json& food) {
    const int restors = food.at("restors").get<int>();
    // A single combined condition, so a food with both a bad price and a bad restore value gives
    // one finding. A restore of exactly 100 passes.
    if (food.at("price").get<int>() <= 0 || restors <= 0 || restors > 100)
      out.push_back("food/" + category + ": " + food.at("id").get<std::string>() +
                    " needs a positive price and a restore value of 1-100");
  });
  return out;
}

Findings shelves(const Content& c) {
  Findings out;
  for (const char* category : kFoodCategories) {
    const bool potions = category == std::string("potions");
    const std::string place = std::string("food/") + category;
    // The pointers refer to foods inside c.items, which stays unchanged while the rule runs.
    std::map<int, std::vector<const json*>> byShelf;
    for (const auto& food : foodList(c.items, category)) {
      const int shelf = food.at("shelf").get<int>();
      // A food with a bad shelf number is reported and kept out of the groups, so it does not
      // count toward any shelf's capacity.
      if (shelf < 1 || shelf > 3)
        out.push_back(place + ": " + food.at("id").get<std::string>() + " on shelf " + std::to_string(shelf));
      else
        byShelf[shelf].push_back(&food);
    }
    for (int shelf = 1; shelf <= 3; ++shelf) {
      // operator[] creates an empty list for a shelf that received no food, which is how empty
      // shelves reach the check below.
      const auto& foods = byShelf[shelf];
      // Shelves count from 1 and the array from 0. Potion shelf 2 reads entry 1, so it has room
      // for one food, where other categories have three slots.
      const int room = potions ? kVisiblePotionSlots[shelf - 1] : kSlotsPerShelf;
      const auto at = place + " shelf " + std::to_string(shelf);
      if (static_cast<int>(foods.size()) > room) out.push_back(at + ": more foods than visible slots");
      // Potions skip the label checks since their page hides the labels, so empty or mixed potion
      // shelves are allowed.
      if (potions) continue;
      // Each shelf has one price label and one restore label: an empty shelf would show the
      // previous page's, and mixed foods would show only the last one's.
      if (foods.empty()) out.push_back(at + ": empty, its labels would be stale");
      // Comparing with the first food is enough to prove that all agree. The first is also
      // compared with itself, which changes nothing.
      for (const json* food : foods)
        if (food->at("price") != foods.front()->at("price") ||
            food->at("restors") != foods.front()->at("restors"))
          out.push_back(at + ": foods disagree with the shelf's labels");
    }
  }
  return out;
}

// --- tuning rules ------------------------------------------------------------------------------

double meter(const Content& c, const char* name, const char* field) {
  // Integers and fractions both convert to double. A missing field or a non-number throws, and
  // run() reports it as malformed content.
  return c.needs.at(name).at(field).get<double>();
}

Findings tuningMembers(const Content& c) {
  Findings out;
  for (const char* name : kMeters)
    for (const char* field : {"incSpeed", "decSpeed", "incValue"}) {
      // value() returns a copy, and the const reference keeps that temporary alive for the loop
      // body. A missing section becomes an empty object, so its fields are each reported.
      const json& section = c.needs.value(name, json::object());
      if (!section.contains(field) || !section[field].is_number() || section[field].get<double>() < 0)
        out.push_back(std::string(name) + "." + field + " missing or negative");
      else if (std::string(field) != "incValue" && section[field].get<double>() <= 0)
        out.push_back(std::string(name) + "." + field + " must be positive");
    }
  const json& stroksi = c.needs.value("Stroksi", json::object());
  // The integer test comes before the conversion, since get<int>() would silently cut 0.5 down to
  // 0.
  if (!stroksi.contains("DecSpeed") || !isInt32(stroksi["DecSpeed"]) || stroksi["DecSpeed"].get<int>() <= 0)
    out.push_back("Stroksi.DecSpeed missing or not a positive integer");
  const json& happiness = c.needs.value("HappinesMiniGames", json::object());
  if (!happiness.contains("value") || !happiness["value"].is_number() || happiness["value"].get<double>() < 0)
    out.push_back("HappinesMiniGames.value missing or negative");
  return out;
}

Findings slowDrain(const Content& c) {
  Findings out;
  // A full meter lasts 100 times decSpeed seconds. Eight hours are 28800 s, so 288 is the smallest
  // decSpeed that passes; 250 empties the meter in 25000 s.
  for (const char* name : kMeters)
    if (100.0 * meter(c, name, "decSpeed") < 8 * kHour)
      out.push_back(std::string(name) + " empties in under 8 h");
  return out;
}

// Asleep, the sleep meter rises while away; the other three fall through a 9-hour night.
Findings overnight(const Content& c) {
  Findings out;
  // 32400 seconds; dividing by decSpeed gives the points lost overnight. At 300 that is 108, more
  // than a full meter, and at 324 it is exactly 100, which is also reported.
  const double night = 9 * kHour;
  for (const char* name : {"EatManager", "PlayManager", "WCManager"})
    if (100.0 - night / meter(c, name, "decSpeed") <= 0)
      out.push_back(std::string(name) + " is empty after a night");
  // Food has an upper limit too: at least 80 points must go, so decSpeed may be at most 405. With
  // the loop above, the eating meter has to lie above 324 and no higher than 405.
  if (100.0 - night / meter(c, "EatManager", "decSpeed") > kHungryLook)
    out.push_back("the pet is not hungry after a night");
  return out;
}

Findings careSpeed(const Content& c) {
  Findings out;
  for (const char* name : kMeters)
    if (meter(c, name, "incSpeed") > 2.0)
      out.push_back(std::string(name) + " rises slower than a point per 2 s");
  // A rise runs incValue + 1 steps; one sleep should be able to fill the meter from empty.
  if (meter(c, "SleepManager", "incValue") + 1 < 100) out.push_back("one sleep cannot fill the sleep meter");
  return out;
}

// Petting raises play one point (one XP) per step; the first level-up should come within a
// minute of it, while the top level needs more than a whole day of drained needs refilled.
Findings levelPace(const Content& c) {
  Findings out;
  const auto& levels = c.items.at("Levels");
  // incSpeed is the seconds one petting step takes, so xp times incSpeed is the time needed. At
  // 1.5 s per point, 40 xp takes exactly 60 s and still passes.
  const double firstLevelSeconds = levels.at(1).at("xp").get<double>() * meter(c, "PlayManager", "incSpeed");
  if (firstLevelSeconds > 60)
    out.push_back("the first level-up takes " + std::to_string(static_cast<int>(firstLevelSeconds)) +
                  " s of petting");
  double pointsPerDay = 0;
  // A day has 86400 seconds, so a decSpeed of 432 drains 200 points. Four such meters would make
  // 800, and the top level would need more xp than that.
  for (const char* name : kMeters) pointsPerDay += 24 * kHour / meter(c, name, "decSpeed");
  // back() requires a non-empty array; the at(1) above has already thrown if there were fewer than
  // two levels.
  if (levels.back().at("xp").get<double>() <= pointsPerDay)
    out.push_back("the top level is earned within one day of care");
  return out;
}

// --- the rule table ----------------------------------------------------------------------------

struct Rule {
  // Doubles as the test name and as the key that PlantedFault::rule refers to, so it must be
  // unique and made of characters GoogleTest accepts in names.
  const char* name;
  Findings (*check)(const Content&);
};

// Adding a rule here makes it run against the shipped files. A planted fault for it goes in
// kFaults, to show that the rule can fail.
const Rule kRules[] = {
    {"RequiredMembers", requiredMembers},
    {"UniqueIdentifiers", uniqueIdentifiers},
    {"IdentifierForm", identifierForm},
    {"ItemCounts", itemCounts},
    {"NamedFoods", namedFoods},
    {"LevelTable", levelTable},
    {"UnlockLevels", unlockLevels},
    {"SlotProgression", slotProgression},
    {"FoodValues", foodValues},
    {"Shelves", shelves},
    {"TuningMembers", tuningMembers},
    {"SlowDrain", slowDrain},
    {"Overnight", overnight},
    {"CareSpeed", careSpeed},
    {"LevelPace", levelPace},
};

Findings run(const std::string& ruleName, const Content& c) {
  for (const auto& rule : kRules) {
    if (ruleName != rule.name) continue;
    // Rules read with at() and get() and rely on this catch for missing keys and wrong types.
    // Other exceptions pass through and fail the test.
    try {
      return rule.check(c);
    } catch (const json::exception& e) {
      return {std::string("malformed content: ") + e.what()};
    }
  }
  // An unknown name throws instead of returning no findings, so a misspelt rule in either table
  // fails its test.
  throw std::invalid_argument("no rule " + ruleName);
}

std::string joined(const Findings& findings) {
  std::string text;
  for (const auto& f : findings) text += "\n  " + f;
  return text;
}

// A file that cannot be opened raises runtime_error with its path; broken JSON makes parse()
// throw. Neither is turned into a finding, as loading happens outside the try in run().
json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  return json::parse(in);
}

const Content& shipped() {
  // Parsed on the first call and shared by the tests afterwards. The path is joined by literal
  // concatenation, so PC_ASSETS_DIR has to be defined as a string literal.
  static const Content content{readJson(PC_ASSETS_DIR "/Items.json"),
                               readJson(PC_ASSETS_DIR "/tuning/needs.json")};
  return content;
}

class ShippedContent : public ::testing::TestWithParam<Rule> {};

TEST_P(ShippedContent, FollowsTheRule) {
  const Findings findings = run(GetParam().name, shipped());
  EXPECT_TRUE(findings.empty()) << joined(findings);
}

// Names the tests after their rules, so a failure shows the rule and not an index.
INSTANTIATE_TEST_SUITE_P(Rules, ShippedContent, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// --- planted faults: each rule must notice a realistic mistake --------------------------------

struct PlantedFault {
  const char* name;
  const char* rule;
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they change
  // is the Content they are given.
  void (*plant)(Content&);
};

// Writing through a JSON pointer creates members that do not exist. A mistyped path would add a
// new value and leave the intended one intact, so paths must match the shipped layout.
json& at(json& doc, const char* pointer) {
  return doc[json::json_pointer(pointer)];
}

// Paths use positions in the shipped lists. Reordering or shortening a list can turn a fault into
// a harmless edit, and the path has to follow.
const PlantedFault kFaults[] = {
    {"MissingCategory", "RequiredMembers", [](Content& c) { c.items["kitchen"].erase("window"); }},
    {"FractionalPrice", "RequiredMembers", [](Content& c) { at(c.items, "/living-room/tv/1/price") = 12.5; }},
    {"PriceAsString", "RequiredMembers", [](Content& c) { at(c.items, "/food/fruits/0/price") = "3"; }},
    {"HugeXp", "RequiredMembers", [](Content& c) { at(c.items, "/Levels/3/xp") = 5000000000LL; }},
    {"DuplicateId", "UniqueIdentifiers",
     [](Content& c) { at(c.items, "/wc/carpet/1/id") = at(c.items, "/wc/carpet/0/id"); }},
    {"PluralIconWord", "IdentifierForm",
     [](Content& c) { at(c.items, "/wardrobe/hats/2/id") = "wardrobe-hats-3-Party-Hat"; }},
    {"SingularTileWord", "IdentifierForm",
     [](Content& c) { at(c.items, "/wc/tile/1/id") = "wc-tile-2-Sky-Blue-Tiles"; }},
    {"FoodWithoutNumber", "IdentifierForm",
     [](Content& c) { at(c.items, "/food/meals/0/id") = "food-meals-Tomato-Soup"; }},
    {"FoodInWrongList", "IdentifierForm",
     [](Content& c) { at(c.items, "/food/fruits/0/id") = "food-vegetables-9-Apple"; }},
    {"PathCharacters", "IdentifierForm",
     [](Content& c) { at(c.items, "/living-room/wall/1/id") = "living-wall-2-../Mint"; }},
    {"TooFewItems", "ItemCounts",
     [](Content& c) { at(c.items, "/bed-room/lamp") = json::array({at(c.items, "/bed-room/lamp/0")}); }},
    {"TooManyFoods", "ItemCounts",
     [](Content& c) {
       // Three more copies pass the limit of eight when the list already holds six or more.
       for (int i = 0; i < 3; ++i) at(c.items, "/food/fruits").push_back(at(c.items, "/food/fruits/0"));
     }},
    {"RenamedCoffee", "NamedFoods",
     [](Content& c) { at(c.items, "/food/drinks/0/id") = "food-drinks-1-Espresso"; }},
    {"JuiceFiledAsDrink", "NamedFoods",
     [](Content& c) {
       // The copy has to be made before the erase below, because index 4 would afterwards name a
       // different potion or none. That entry must be one of the potions in kNamedFoods for the
       // rule to notice.
       at(c.items, "/food/drinks").push_back(at(c.items, "/food/potions/4"));
       at(c.items, "/food/potions").erase(4);
     }},
    {"ShortLevelTable", "LevelTable",
     [](Content& c) {
       while (c.items["Levels"].size() > 20) c.items["Levels"].erase(20);
     }},
    {"XpFalls", "LevelTable", [](Content& c) { at(c.items, "/Levels/10/xp") = 10; }},
    {"ZeroBasedIds", "LevelTable",
     [](Content& c) {
       // Ids become 0, 1, 2 and so on where the rule wants 1, 2, 3, so every element is off by
       // one.
       for (std::size_t i = 0; i < c.items["Levels"].size(); ++i) c.items["Levels"][i]["id"] = i;
     }},
    {"UnlockBeyondTable", "UnlockLevels",
     [](Content& c) { at(c.items, "/living-room/tv/4/levelUnlock") = 40; }},
    {"LevelWithoutUnlocks", "UnlockLevels",
     [](Content& c) {
       // The new level is well formed, and its fault is that no furniture or wardrobe item unlocks
       // at 26.
       c.items["Levels"].push_back(json{{"id", 26}, {"xp", 4000}, {"coins", 400}});
     }},
    {"PricedStarter", "SlotProgression", [](Content& c) { at(c.items, "/kitchen/table/0/price") = 20; }},
    {"DearItemFirst", "SlotProgression",
     [](Content& c) { std::swap(at(c.items, "/wardrobe/fur/1"), at(c.items, "/wardrobe/fur/4")); }},
    {"LockedEyes", "SlotProgression", [](Content& c) { at(c.items, "/wardrobe/eyes/3/levelUnlock") = 5; }},
    {"FreeFood", "FoodValues", [](Content& c) { at(c.items, "/food/desserts/0/price") = 0; }},
    {"OverfullRestore", "FoodValues", [](Content& c) { at(c.items, "/food/meals/5/restors") = 150; }},
    {"HiddenPotion", "Shelves", [](Content& c) { at(c.items, "/food/potions/0/shelf") = 2; }},
    {"FourthShelf", "Shelves", [](Content& c) { at(c.items, "/food/meals/0/shelf") = 4; }},
    {"CrowdedShelf", "Shelves", [](Content& c) { at(c.items, "/food/fruits/3/shelf") = 1; }},
    {"EmptyShelf", "Shelves", [](Content& c) { at(c.items, "/food/desserts/5/shelf") = 2; }},
    {"MixedShelfPrices", "Shelves", [](Content& c) { at(c.items, "/food/drinks/0/price") = 5; }},
    {"MissingMeterField", "TuningMembers", [](Content& c) { c.needs["WCManager"].erase("incSpeed"); }},
    {"FractionalStroksi", "TuningMembers", [](Content& c) { at(c.needs, "/Stroksi/DecSpeed") = 0.5; }},
    {"FastDrain", "SlowDrain", [](Content& c) { at(c.needs, "/PlayManager/decSpeed") = 250; }},
    {"StarvedByMorning", "Overnight", [](Content& c) { at(c.needs, "/EatManager/decSpeed") = 300; }},
    {"FullAfterNight", "Overnight", [](Content& c) { at(c.needs, "/EatManager/decSpeed") = 1000; }},
    {"SluggishShower", "CareSpeed", [](Content& c) { at(c.needs, "/WCManager/incSpeed") = 5; }},
    {"ShortSleep", "CareSpeed", [](Content& c) { at(c.needs, "/SleepManager/incValue") = 30; }},
    {"SlowFirstLevel", "LevelPace", [](Content& c) { at(c.items, "/Levels/1/xp") = 500; }},
    {"FlatTopLevel", "LevelPace", [](Content& c) { at(c.items, "/Levels/24/xp") = 400; }},
};

class PlantedFaults : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(PlantedFaults, AreFoundByTheirRule) {
  // A fresh copy for each fault, so the changes do not add up or reach the tests of the shipped
  // files.
  Content content = shipped();
  GetParam().plant(content);
  // One finding of any kind is enough, including the malformed-content finding that run() makes
  // from a JSON exception.
  EXPECT_FALSE(run(GetParam().rule, content).empty()) << GetParam().rule << " missed the fault";
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
