/*
 * Keeps three containers in step: each name in index_ points at a used slot, and each unused
 * slot's index waits in freed_.
 */
#include "game/data/SlotMap.h"

namespace game {

int32_t* SlotMap::find(const std::string& name) {
  auto it = index_.find(name);
  // Points into slots_, so an insert that grows the vector can invalidate it.
  return it == index_.end() ? nullptr : &slots_[it->second].count;
}

const int32_t* SlotMap::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &slots_[it->second].count;
}

void SlotMap::insert(const std::string& name, int32_t count) {
  size_t at = slots_.size();
  if (freed_.empty()) {
    slots_.emplace_back();
  } else {
    // After erasing a then b from a, b, c, freed_ is {0, 1}; a new d takes slot 1 and names()
    // gives d, c.
    at = freed_.back();
    freed_.pop_back();
  }
  slots_[at] = Slot{name, count, true};
  index_.emplace(name, at);
}

void SlotMap::erase(const std::string& name) {
  auto it = index_.find(name);
  if (it == index_.end()) return;
  slots_[it->second] = Slot{};
  freed_.push_back(it->second);
  index_.erase(it);
}

std::vector<std::string> SlotMap::names() const {
  std::vector<std::string> out;
  out.reserve(index_.size());
  forEach([&](const std::string& name, int32_t) { out.push_back(name); });
  return out;
}

}  // namespace game
