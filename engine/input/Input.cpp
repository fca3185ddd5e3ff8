/*
 * Gathers backend reports in two latches and a position, and turns them once per frame into the
 * state the getters read. input() updates that state before routing, so pointer events carry the
 * current frame's values.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

Input::Input(World&) {}

void Input::setPointer(Vec2 position, bool held) {
  reportedPosition_ = position;
  pointerLatch_.set(held);
}

void Input::pressBack() { backLatch_.tap(); }
void Input::setBack(bool held) { backLatch_.set(held); }

void Input::input() {
  pointer_ = pointerLatch_.sample();
  back_ = backLatch_.sample();
  // Must precede the overwrite of position_; several moves between frames merge into one delta.
  delta_ = reportedPosition_ - position_;
  position_ = reportedPosition_;
  router_.route(pointer_, position_, delta_);
}

const Input* Input::current() {
  World* world = World::current();
  // findSystem() creates nothing, so without an Input the static getters return false or a default
  // position.
  return world ? world->findSystem<Input>() : nullptr;
}

bool Input::pointerDown() { return current() && current()->pointer_.down; }
bool Input::pointerHeld() { return current() && current()->pointer_.held; }
bool Input::pointerUp() { return current() && current()->pointer_.up; }
Vec2 Input::pointerPosition() { return current() ? current()->position_ : Vec2{}; }
bool Input::backDown() { return current() && current()->back_.down; }
bool Input::backHeld() { return current() && current()->back_.held; }

}  // namespace engine
