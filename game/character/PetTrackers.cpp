/*
 * Gives the pet its four pointer trackers and hands each one the bone, animator or material it
 * works on. The head bone is the precondition: without a puppet or that bone nothing is attached,
 * while a missing eye bone does not stop the pupil trackers from being added.
 */
#include "game/character/PetTrackers.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/resources/Resources.h"
#include "game/character/RotateLeft.h"
#include "game/character/RotateNeck.h"
#include "game/character/RotateRight.h"
#include "game/character/Rotatehead.h"

namespace game {

// The pupils' materials are the ones the puppet draws them with (PetPuppet).
void buildPetTrackers(engine::GameObject& character, const engine::PuppetRenderer* puppet) {
  engine::Transform* head = puppet ? puppet->bone("head") : nullptr;
  if (!head) return;
  character.addComponent<Rotatehead>().lookingObj = head;
  auto& neck = character.addComponent<RotateNeck>();
  // The neck tracker gets the same bone as the head turner, and moves it only while the animator
  // set below is in "1_Idle".
  neck.lookingObj = head;
  neck.otherAnimator = character.getComponent<engine::Animator>();
  auto& right = character.addComponent<RotateRight>();
  right.materijal = engine::Resources::material("pupil_right");
  right.eye = puppet->bone("eye_right");
  auto& left = character.addComponent<RotateLeft>();
  left.materijal = engine::Resources::material("pupil_left");
  left.eye = puppet->bone("eye_left");
}

}  // namespace game
