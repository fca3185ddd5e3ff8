/*
 * Moves a brush or the eraser with the pointer and sends it home on release. A press stops any
 * glide and saves the grab's depth and offset, dragging reuses both to place the brush, and
 * release resets the tilt and glides back to the position read in onCreate. The object's name and
 * tag and the manager's current category choose the poses and angles.
 */
#include "game/makeup/Dragsminka.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/makeup/SminkanjeManager.h"

namespace game {
namespace {

constexpr float kTilt = 40;
// The glide stops a third of the way and the brush is put home.
constexpr float kGlideShare = 0.3f;

// Without a manager this falls back to lipstick, for which turnTowardsSide has no side poses.
int category() {
  const SminkanjeManager* shop = SminkanjeManager::instance;
  return shop ? shop->WhatState : SminkanjeManager::kLipstick;
}

// On each side, entry 0 is the state to start; entry 1 is the other state that counts as already
// facing that way.
struct SidePoses {
  const char* left[2];
  const char* right[2];
};
constexpr SidePoses kEyeShadowPoses{{"sminka kapakL pocetna", "sminka kapakL iddle"},
                                    {"sminka kapakD pocetna", "sminka kapakD iddle"}};
constexpr SidePoses kBlushPoses{{"sminka obrazL pocetna", "sminka obrazL iddle"},
                                {"sminka obrazD pocetna", "sminka obrazD iddle"}};

}  // namespace

Dragsminka* Dragsminka::drag = nullptr;

void Dragsminka::onCreate() {
  // Home is read once, so a brush caught in mid-glide still returns to its first place.
  _startPosition = gameObject().transform().position();
  drag = this;
}

engine::Vec3 Dragsminka::pointerWorld(engine::Vec2 screen) const {
  const engine::Camera* camera = engine::Camera::main(world());
  return camera ? camera->screenToWorldPoint({screen.x, screen.y, _screenPoint.z}) : engine::Vec3{};
}

void Dragsminka::onPointerDown(const engine::PointerEvent& e) {
  const bool eraser = gameObject().name() == kEraser;
  if (karakter && category() == SminkanjeManager::kLipstick) karakter->Play("sminka usta pocetna");
  if (karakter && eraser) karakter->Play("sminka brise pocetna");
  if (skala) skala->Play("pocetna");
  // A glide still running would keep pulling the brush home against the drag.
  stopRoutine("MoveFromTo");
  const engine::Camera* camera = engine::Camera::main(world());
  const engine::Vec3 at = gameObject().transform().position();
  // Must be set before pointerWorld reads its depth. With no camera both results are zero, the
  // offset equals the brush's position, and dragging leaves it in place.
  _screenPoint = camera ? camera->worldToScreenPoint(at) : engine::Vec3{};
  _offset = at - pointerWorld(e.position);
}

void Dragsminka::turn(float degrees) {
  engine::Vec3 angles = gameObject().transform().localEulerAngles();
  angles.z = degrees;
  gameObject().transform().setLocalEulerAngles(angles);
}

// The pet turns its face to the side the brush is on, once per side.
void Dragsminka::turnTowardsSide() {
  // The pet's left lies at positive x; x = 0 counts as left too and tilts by +40.
  const bool left = gameObject().transform().position().x >= 0;
  turn(left ? kTilt : -kTilt);
  if (slika) slika->setFlipX(left);
  const int state = category();
  const SidePoses* poses = state == SminkanjeManager::kEyeShadow ? &kEyeShadowPoses
                           : state == SminkanjeManager::kBlush   ? &kBlushPoses
                                                                 : nullptr;
  if (!poses || !karakter) return;
  const char* const* pair = left ? poses->left : poses->right;
  const std::string& current = karakter->currentStateName(0);
  // Drag events repeat, and replaying the pose on each one would keep restarting it.
  if (current != pair[0] && current != pair[1]) karakter->Play(pair[0]);
}

void Dragsminka::onPointerDrag(const engine::PointerEvent& e) {
  if (gameObject().name() != kEraser) turnTowardsSide();
  gameObject().transform().setPosition(pointerWorld(e.position) + _offset);
}

void Dragsminka::onPointerUp(const engine::PointerEvent&) {
  if (karakter) karakter->SetTrigger("tokraj");
  const bool eraser = gameObject().name() == kEraser;
  turn(eraser ? 90.f : gameObject().tag() == kLipstickTag ? 0.f : -30.f);
  if (slika) {
    slika->setFlipX(false);
    slika->setFlipY(false);
  }
  if (skala) skala->Play("vrati");
  _retrunToStart = startRoutine(MoveFromTo(gameObject(), gameObject().transform().position(), _startPosition, retrunSpeed),
                                "MoveFromTo");
}

engine::Routine Dragsminka::MoveFromTo(engine::GameObject& objectToMove, engine::Vec3 a, engine::Vec3 b, float speed) {
  const float distance = (b - a).length();
  // The share of the path covered per physics step: over a distance of 2.6 at speed 1.3, t grows
  // by 0.5 a second and passes 0.3 after about 0.6 seconds. A distance of zero would divide by
  // zero, so the step is 1 and the loop runs once.
  const float step = distance > 0 ? speed / distance * engine::Time::kPhysicsStep : 1;
  float t = 0;
  while (t <= kGlideShare) {
    t += step;
    objectToMove.transform().setPosition(engine::Vec3::lerp(a, b, engine::cs::clamp01(t)));
    co_await engine::wait::physics_step();
  }
  objectToMove.transform().setPosition(b);
}

}  // namespace game
