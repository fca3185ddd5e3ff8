#pragma once
#include "engine/core/Component.h"

namespace game {

// On the persistent object that carries the lasting coin, level and store managers (see
// Managers): when that object goes at the end of the run, the registry lets go of them.
class LastHouse : public engine::Component {
public:
  void onDestroy() override;
};

}  // namespace game
