#pragma once
#include "game/makeup/SminkaTarget.h"

namespace game {

// The lips: take lipstick. They read their colour under their material's name like every
// other part, so the lipstick chosen last time is there again.
class EnterSminkausta : public SminkaTarget {};

}  // namespace game
