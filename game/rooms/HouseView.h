#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// What the player sees of the house right now, for the guards of the lamp, the gift and
// the HUD icons. Every question answers false while the manager it asks is missing.
class HouseView {
public:
  // Null objects are left alone: a scene may do without them.
  static void setShown(engine::GameObject* object, bool shown);
  static void playOnPet(const char* state);

  // Set and active with all of its parents.
  static bool shown(const engine::GameObject* object);
  static bool levelUpShown();
  static bool arrangementModeOn();
  static bool livingRoomShown();
};

}  // namespace game
