#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// What the care actions (feeding, washing, brushing) ask of the house before they react:
// panels that take the player's attention, and the pet's own state.
namespace care {

bool shown(const engine::GameObject* object);
// The quit panel is open or the house is paused behind the gift offer.
bool paused();
bool quitPanelShown();
bool levelUpShown();
bool arrangementOn();
bool petAwake();
// The pet sits on the toilet for its long visit.
bool onToilet();
// The pet listens to or speaks back to the player.
bool talking();
engine::Animator* petAnimator();
// The name of the pet's current state on its first layer, or empty.
const char* petState();
void playOnPet(const char* state);

}  // namespace care
}  // namespace game
