#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Animator;
class AudioClip;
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
// The six touch areas washing takes out of the way (play, eat, head, foot, right hand, tail).
void showTouchAreas(bool shown);
// A sound effect from its recipe under assets/sound; none (logged) when the recipe is broken.
std::shared_ptr<engine::AudioClip> sound(std::string_view recipe);
// Objects tagged "sope-sphere": the foam's bubbles over the pet's body.
inline constexpr const char* kBubbleTag = "sope-sphere";

}  // namespace care
}  // namespace game
