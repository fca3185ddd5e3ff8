#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Counts by name, kept in slots in the order the names were added. Erasing frees a slot and
// the next new name takes the most recently freed one instead of going last; walking and
// saving follow the slots, so that reuse shows in the row and in the stored string.
class SlotMap {
public:
  // nullptr for an absent name.
  int32_t* find(const std::string& name);
  const int32_t* find(const std::string& name) const;
  // A new name (absent before) with its first count.
  void insert(const std::string& name, int32_t count);
  void erase(const std::string& name);
  size_t size() const { return index_.size(); }

  // Calls visit(name, count) for every name in slot order.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const Slot& slot : slots_)
      if (slot.used) visit(slot.name, slot.count);
  }
  std::vector<std::string> names() const;

private:
  struct Slot {
    std::string name;
    int32_t count = 0;
    bool used = false;
  };
  std::vector<Slot> slots_;
  std::vector<size_t> freed_;  // most recently freed last
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace game
