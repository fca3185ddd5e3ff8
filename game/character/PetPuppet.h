#pragma once
// The pet as the player sees it: the puppet of "pet/rig" with eyes whose pupils slide with a
// material's texture offset, makeup layers tinted by the face's makeup materials, its
// animator, and the touch rectangles of the rig.
#include <map>
#include <string>

#include "engine/ui/Rect.h"

namespace engine {
class Animator;
class GameObject;
class PuppetRenderer;
class World;
}  // namespace engine

namespace game::scenes {

// The puppet draws in this many sorting orders from its base up (the limbs and head over an
// outfit on the trunk, face parts over the head, pupils and makeup between them); whatever
// stands in front of the pet needs a higher order.
constexpr int kPetDrawLayers = 7;
// The order above the base an outfit worn on the pet takes: over its tail, body and belly,
// under its legs, arms and head.
constexpr int kPetOutfitLayer = 1;

// Materials the pupils are drawn with; their main-texture offset moves the pupils in the eyes.
constexpr const char* kRightPupilMaterial = "pupil_right";
constexpr const char* kLeftPupilMaterial = "pupil_left";

struct PetLookOptions {
  int baseOrder = 0;
  // Eyelids, cheeks and lips get layers coloured by the makeup materials of the house
  // ("desnooko", "levooko", "desniobraz", "leviobraz", "usta"); their alpha 0 leaves the pet bare.
  bool makeup = true;
};

// Builds the puppet on `character`: one bone object per rig part below it (the paths the
// animation clips name). Answers the body puppet, or nullptr (logged) when the art is missing.
engine::PuppetRenderer* buildPetPuppet(engine::World& world, engine::GameObject& character,
                                       PetLookOptions options = {});
// The pet's state machine; call after buildPetPuppet so that its clips bind to the bones.
engine::Animator* addPetAnimator(engine::GameObject& character);
// Starts reading the pet's large controller on the background thread, for the first scene.
void loadPetControllerInBackground();

// A touch rectangle of the rig, in pet pixels (y down), and the part it moves with.
struct PetTouchRect {
  std::string part;
  engine::Rect rect;
};
// The rig's touch areas by name ("head", "belly", "tail", ...) plus "mouth", a small area round
// the point food is brought to. Empty (logged) when the rig cannot be read.
std::map<std::string, PetTouchRect> loadPetTouchRects();

}  // namespace game::scenes
