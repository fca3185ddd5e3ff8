/*
 * Moves the makeup screen between categories by switching face colliders, palettes and the eraser
 * together. Each public step passes a complete state to one private setter, so nothing carries
 * over from the category before, whatever the order of calls.
 */
#include "game/makeup/SminkaSelect.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace game {
namespace {

void enable(engine::Collider* collider, bool on) {
  if (collider) collider->setEnabled(on);
}
void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void SminkaSelect::set(bool lids, bool lips, bool cheeks, engine::GameObject* palette, bool eraser) {
  enable(kapakl, lids);
  enable(kapakd, lids);
  enable(usne, lips);
  enable(obrazl, cheeks);
  enable(obrazd, cheeks);
  setShown(gumica, eraser);
  // A null palette hides all three; an unset palette pointer also equals null here, but setShown
  // skips it.
  for (engine::GameObject* each : {Oci, usta, obrazi}) setShown(each, each == palette);
}

void SminkaSelect::onCreate() { set(true, false, false, nullptr, false); }
void SminkaSelect::gotosminkaoci() { set(true, false, false, Oci, true); }
void SminkaSelect::gotousta() { set(true, true, false, usta, true); }
void SminkaSelect::gotoobrazi() { set(true, false, true, obrazi, true); }

void SminkaSelect::ugasi() {
  set(false, false, false, nullptr, false);
  // The shop's showCategoryButtons brings these back, yet the colliders stay off until a category
  // is chosen.
  setShown(Dugmici, false);
}

}  // namespace game
