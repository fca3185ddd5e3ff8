#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Particle.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Color.h"

namespace engine {

// A particle system: while emitting it releases `rate` particles a second from its object
// (anywhere inside the spawn area, a box in the x-y plane), along the object's up axis turned
// by up to `spread` degrees either way in that plane. Particles fly on in world space under
// gravity and die at the end of their lifetime; switching emission off lets the live ones
// finish. The pool is allocated once, at the capacity given: at most that many live at once,
// and a frame's simulation allocates nothing.
class ParticleEmitter : public WorldRenderer {
public:
  explicit ParticleEmitter(size_t capacity = 128);

  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }
  float rate() const { return rate_; }
  void setRate(float perSecond);
  float lifetime() const { return lifetime_; }
  void setLifetime(float seconds);
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float speed) { startSpeed_ = speed; }
  float startSize() const { return startSize_; }
  void setStartSize(float size);
  Color startColor() const { return startColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  // Multiplies the world's gravity (9.81 downward).
  float gravityModifier() const { return gravityModifier_; }
  void setGravityModifier(float modifier) { gravityModifier_ = modifier; }
  float spread() const { return spread_; }
  void setSpread(float degrees) { spread_ = degrees; }
  Vec2 spawnArea() const { return spawnArea_; }
  void setSpawnArea(Vec2 size) { spawnArea_ = size; }
  // Particles fade out over their life when set (the default).
  bool fadeOut() const { return fadeOut_; }
  void setFadeOut(bool fade) { fadeOut_ = fade; }
  // Fading in this many even steps instead of smoothly (0, the default), a particle changes
  // only at a step: a renderer that draws again only what changed draws it far less often.
  int fadeSteps() const { return fadeSteps_; }
  void setFadeSteps(int steps) { fadeSteps_ = steps > 0 ? steps : 0; }
  const Picture& sprite() const { return sprite_; }
  void setSprite(Picture sprite) { sprite_ = std::move(sprite); }
  void setSeed(std::uint64_t seed) { random_.reseed(seed); }

  // Releases `count` particles at once, emitting or not, as far as the pool has room.
  void emit(int count);
  void clear() { alive_ = 0; }
  // Ages, moves and emits by `dt` seconds; the update hook calls it with the frame time.
  void simulate(float dt);

  size_t capacity() const { return pool_.size(); }
  size_t aliveCount() const { return alive_; }
  std::span<const Particle> particles() const { return {pool_.data(), alive_}; }
  // The colour a particle shows now (faded by age when fadeOut is on).
  Color colorOf(const Particle& p) const;

  void onUpdate() override;
  void accept(RenderVisitor& visitor) const override;

private:
  void spawn();

  std::vector<Particle> pool_;
  size_t alive_ = 0;
  float pending_ = 0;  // particles owed by the rate, carried between frames
  bool emitting_ = true;
  float rate_ = 10;
  float lifetime_ = 1;
  float startSpeed_ = 1;
  float startSize_ = 0.2f;
  Color startColor_ = Color::white();
  float gravityModifier_ = 0;
  float spread_ = 25;
  Vec2 spawnArea_{};
  bool fadeOut_ = true;
  int fadeSteps_ = 0;
  Picture sprite_;
  Random random_{0x9a57'1c1e};
};

}  // namespace engine
