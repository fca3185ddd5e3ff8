#pragma once
#include "engine/core/Component.h"

namespace game {

// What the two feet share: a tickle on the first tap, a kick on the next, by turns.
class FootTouch : public engine::Component {
public:
  bool prva = false;
  bool druga = false;

  void onEnable() override;
  void onPointerDown(const engine::PointerEvent& e) override;

protected:
  FootTouch(const char* tickle, const char* kick) : tickle_(tickle), kick_(kick) {}

private:
  const char* tickle_;
  const char* kick_;
};

}  // namespace game
