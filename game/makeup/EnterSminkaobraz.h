#pragma once
#include "game/makeup/SminkaTarget.h"

namespace game {

// A cheek: takes blush.
class EnterSminkaobraz : public SminkaTarget {};

}  // namespace game
