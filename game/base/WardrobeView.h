#pragma once

namespace game {

// The part of the wardrobe manager that the folders below customization/ read: whether
// wardrobe mode is on. WardrobeMenager is the one implementation; Managers::wardrobeView()
// hands it down.
class WardrobeView {
public:
  bool isActiveWarderobe = false;

protected:
  ~WardrobeView() = default;
};

}  // namespace game
