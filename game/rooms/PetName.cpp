/*
 * Carries the pet's name between the preferences, the room manager and the text field. Saving
 * leaves CharacterName as it was, and stores nothing without a field.
 */
#include "game/rooms/PetName.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/rooms/RoomManager.h"

namespace game {

void PetName::load(RoomManager& room) {
  room.CharacterName = engine::Prefs::active().getString(kKey, room.CharacterName);
  if (room.CharacterNameTextField) room.CharacterNameTextField->setText(room.CharacterName);
}

void PetName::save(const RoomManager& room) {
  if (room.CharacterNameTextField) engine::Prefs::active().setString(kKey, room.CharacterNameTextField->text());
}

}  // namespace game
