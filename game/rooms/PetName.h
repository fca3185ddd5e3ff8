#pragma once

namespace game {

class RoomManager;

// The pet's name as the player typed it, kept under "CharacterName". The room manager, the
// living room and the settings pop-up all read it the same way.
class PetName {
public:
  static constexpr const char* kKey = "CharacterName";

  // CharacterName = the stored name (the current one when none is stored), shown in the field.
  static void load(RoomManager& room);
  // Stores the field's text as it is, empty included; the next room change flushes it.
  static void save(const RoomManager& room);
};

}  // namespace game
