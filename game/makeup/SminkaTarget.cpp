#include "game/makeup/SminkaTarget.h"

#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Material.h"
#include "game/makeup/Dragsminka.h"

namespace game {
namespace {

constexpr float kPull = 15;  // share of the way per second of a stroke
constexpr engine::Color kClear{0, 0, 0, 0};

}  // namespace

// Read under the material's name, the key the house reads too, for every part alike.
void SminkaTarget::onCreate() {
  if (!Oko) return;
  const engine::Prefs& prefs = engine::Prefs::active();
  const std::string& key = Oko->name;
  r = prefs.getFloat(key + "sminkar");
  g = prefs.getFloat(key + "sminkag");
  b = prefs.getFloat(key + "sminkab");
  a = prefs.getFloat(key + "sminkaalpha");
  Oko->color = {r, g, b, a};
  currentC = Oko->color;
}

void SminkaTarget::onTriggerEnter(engine::Collider&) {
  if (Oko) currentC = Oko->color;
}

const engine::Color* SminkaTarget::colourOf(const std::string& brush) const {
  if (brush == "belo") return &whiteC;
  if (brush == "zeleno") return &greenC;
  if (brush == "purple") return &purpleC;
  if (brush == "yellow") return &yellowC;
  if (brush == "blue") return &blueC;
  if (brush == Dragsminka::kEraser) return &kClear;
  return nullptr;
}

void SminkaTarget::onTriggerStay(engine::Collider& other) {
  const engine::Color* target = colourOf(other.gameObject().name());
  if (!Oko || !target) return;
  const float k = engine::cs::clamp01(kPull * time().deltaTime());
  Oko->color = {currentC.r + (target->r - currentC.r) * k, currentC.g + (target->g - currentC.g) * k,
                currentC.b + (target->b - currentC.b) * k, currentC.a + (target->a - currentC.a) * k};
}

// The colour the part shows now, so the last stroke is kept too.
void SminkaTarget::onDisable() {
  if (!Oko) return;
  engine::Prefs& prefs = engine::Prefs::active();
  const std::string& key = Oko->name;
  prefs.setFloat(key + "sminkaalpha", Oko->color.a);
  prefs.setFloat(key + "sminkar", Oko->color.r);
  prefs.setFloat(key + "sminkag", Oko->color.g);
  prefs.setFloat(key + "sminkab", Oko->color.b);
  prefs.save();
}

}  // namespace game
