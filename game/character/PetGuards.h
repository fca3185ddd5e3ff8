#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The questions the pet's touch reactions ask before they answer: is the pet busy, asleep,
// or hidden behind a panel, and which room stands round it. Each answers false while the
// manager it asks is missing.
class PetGuards {
public:
  // Listening to or talking back to the player.
  static bool listening();
  static bool asleep();
  static bool onToilet();
  static bool wardrobeOn();
  static bool levelUpShown();
  static bool quitShown();
  static bool livingRoomShown();
  static bool kitchenShown();
  static bool wcShown();
  static bool bedRoomShown();
  static bool gymShown();
  // The feet and the tail answer only in the living room and the WC, to a free pet.
  static bool busyOrAway();
};

}  // namespace game
