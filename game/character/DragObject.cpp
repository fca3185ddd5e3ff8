/*
 * Slides an object sideways under the finger. The press stores its screen depth and its gap from
 * the touched point, each drag turns the pointer back into a world point at that depth and adds
 * the gap, and the release snaps it to the room's open position. Opening and closing do not move
 * it: they handle sounds, the opening animation and a flag that tells a real change from a
 * repeated call.
 */
#include "game/character/DragObject.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/rooms/RoomManager.h"

namespace game {

void DragObject::onCreate() {
  _audioSrc = gameObject().getComponent<engine::AudioSource>();
  // Its own animation only plays when asked to open.
  anim = gameObject().getComponent<engine::Animator>();
  if (anim) anim->setEnabled(false);
}

void DragObject::onPointerDown(const engine::PointerEvent& e) {
  const engine::Camera* camera = engine::Camera::main(world());
  if (PetGuards::onToilet() || !camera) return;
  const engine::Vec3 at = transform().position();
  screenPoint = camera->worldToScreenPoint(at);
  // The gap keeps the object from jumping its origin under the finger on the first drag.
  offset = at - camera->screenToWorldPoint({e.position.x, e.position.y, screenPoint.z});
}

void DragObject::onPointerDrag(const engine::PointerEvent& e) {
  const engine::Camera* camera = engine::Camera::main(world());
  if (PetGuards::onToilet() || !camera) return;
  const engine::Vec3 to = camera->screenToWorldPoint({e.position.x, e.position.y, screenPoint.z}) + offset;
  const engine::Vec3 at = transform().position();
  // Only x follows the finger: with the default limits, a drag to -7 stops at -5.8 and one to 0 at
  // -2.3.
  transform().setPosition({std::clamp(to.x, minPosition, maxPosition), at.y, at.z});
}

// The toilet visit closed it; springing open would show the pet on the toilet.
void DragObject::onPointerUp(const engine::PointerEvent&) {
  const RoomManager* room = Managers::Room();
  if (PetGuards::onToilet() || !room || !room->ZavesaOtvorena) return;
  transform().setPosition(room->ZavesaOtvorena->position());
}

void DragObject::curtainSound() {
  RoomManager* room = Managers::Room();
  if (!room || !room->GlobalAudioSource) return;
  room->GlobalAudioSource->setClip(room->ShowerCurtainClose);
  room->GlobalAudioSource->play();
}

void DragObject::OpenCurtain() {
  // Opening an already open curtain still plays its own source below, but not the room's curtain
  // clip.
  if (!_isCurtainOpen) {
    curtainSound();
    if (anim) anim->Play("zavesaOtvori");
  }
  if (_audioSrc) _audioSrc->play();
  _isCurtainOpen = true;
}

void DragObject::CloseCurtain() {
  if (_isCurtainOpen) curtainSound();
  _isCurtainOpen = false;
}

void DragObject::PlayAnim_1() {
  if (_audioSrc) _audioSrc->play();
}

void DragObject::PlayAnim_2() {
  if (!_audioSrc) return;
  _audioSrc->setVolume(0.5f);
  _audioSrc->play();
}

}  // namespace game
