/*
 * Simulates particles in a pool of fixed size whose first alive_ slots hold the live ones. Each
 * update ages and moves them, drops the expired, then spawns what the rate has made due; accept
 * hands the emitter to a visitor for drawing.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderVisitor.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

ParticleEmitter::ParticleEmitter(size_t capacity) : pool_(capacity) {}

void ParticleEmitter::setRate(float perSecond) { rate_ = std::max(0.f, perSecond); }
// The floor keeps the age / lifetime division in colorOf finite.
void ParticleEmitter::setLifetime(float seconds) { lifetime_ = std::max(1e-3f, seconds); }
void ParticleEmitter::setStartSize(float size) { startSize_ = std::max(0.f, size); }

void ParticleEmitter::emit(int count) {
  // Once the pool is full, the rest of the count is dropped.
  for (int i = 0; i < count && alive_ < pool_.size(); ++i) spawn();
}

void ParticleEmitter::spawn() {
  const Transform& t = transform();
  const Vec3 offset{random_.range(-0.5f, 0.5f) * spawnArea_.x, random_.range(-0.5f, 0.5f) * spawnArea_.y, 0};
  const float turn = random_.range(-spread_, spread_) * std::numbers::pi_v<float> / 180;
  const Vec3 up = t.up();
  // Turns the up vector about the world's z axis, by up to spread_ degrees either way.
  const Vec3 direction{up.x * std::cos(turn) - up.y * std::sin(turn), up.x * std::sin(turn) + up.y * std::cos(turn),
                       up.z};
  pool_[alive_++] = Particle{t.position() + offset, direction * startSpeed_, 0, lifetime_, startSize_, startColor_};
}

void ParticleEmitter::simulate(float dt) {
  if (!(dt > 0)) return;
  const Vec3 gravity{0, -kGravity * gravityModifier_, 0};
  for (size_t i = 0; i < alive_;) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put, so the particle moved here gets its own step too.
      p = pool_[--alive_];  // the last live one takes the dead one's place
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) {
    pending_ = 0;
    return;
  }
  // Fractions carry over: 10 per second over 0.25 s makes 2.5, so 2 spawn now and 0.5 waits.
  pending_ += rate_ * dt;
  const int due = int(pending_);
  pending_ -= float(due);
  emit(due);
}

Color ParticleEmitter::colorOf(const Particle& p) const {
  Color c = p.color;
  if (!fadeOut_) return c;
  float left = std::clamp(1 - p.age / p.lifetime, 0.f, 1.f);
  // Rounds up to a step: with 4 steps, 0.6 left gives ceil(2.4) / 4 = 0.75.
  if (fadeSteps_ > 0) left = std::ceil(left * float(fadeSteps_)) / float(fadeSteps_);
  c.a *= left;
  return c;
}

void ParticleEmitter::onUpdate() { simulate(time().deltaTime()); }

void ParticleEmitter::accept(RenderVisitor& visitor) const { visitor.draw(*this); }

}  // namespace engine
