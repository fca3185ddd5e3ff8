#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadPerDeg = 0.017453292f;
// A body-less collider that jumps further than this in one step is teleported rather than
// swept, so a platform placed anew does not shove what lies on its way.
constexpr float kMaxSweepMetres = 0.5f;

float turnOf(const Transform& t) { return t.eulerAngles().z; }
}  // namespace

// Both systems live as long as the world, so the picker never outlives the Input holding it.
Physics2D::Physics2D(World& world)
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), picker_(world, *this) {
  world.system<Input>().addPicker(&picker_);
  world_->SetContactListener(&contacts_);
  // Sleeping bodies would miss platforms that are moved by their transform.
  world_->SetAllowSleeping(false);
  // Room for a few games' worth of bodies, so a play bringing in more of them than before does
  // not grow these lists mid-frame.
  bodies_.reserve(kReservedBodies);
  colliders_.reserve(kReservedBodies);
  ownBodies_.reserve(kReservedBodies);
}

Physics2D::~Physics2D() { world_->SetContactListener(nullptr); }

void Physics2D::setUnitsPerMetre(float units) {
  if (!(units > 0) || world_->GetBodyCount() > 0) {
    Log::warning("Physics2D: units per metre " + std::to_string(units) +
                 " refused: it must be positive and set before the first body");
    return;
  }
  unitsPerMetre_ = units;
  contacts_.setUnitsPerMetre(units);
  setGravity(gravity_);
}

void Physics2D::setGravity(Vec2 gravity) {
  gravity_ = gravity;
  world_->SetGravity(b2Vec2(toMetres(gravity.x), toMetres(gravity.y)));
}

size_t Physics2D::bodyCount() const { return size_t(world_->GetBodyCount()); }

void Physics2D::physicsStep() {
  pullTransforms();
  contacts_.setStepping(true);
  world_->Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  contacts_.setStepping(false);
  pushTransforms();
  contacts_.deliver();
}

// Objects moved by code since the last step take their bodies along.
void Physics2D::pullTransforms() {
  for (Rigidbody2D* rb : bodies_) {
    Vec3 p = rb->transform().position();
    float turn = turnOf(rb->transform());
    if (p == rb->written_ && turn == rb->writtenAngle_) continue;
    rb->body_->SetTransform(b2Vec2(toMetres(p.x), toMetres(p.y)), turn * kRadPerDeg);
    rb->written_ = p;
    rb->writtenAngle_ = turn;
  }
  for (OwnBody& own : ownBodies_) followTransform(own);
}

// A moving body-less collider gets the velocity that carries it to its transform over the
// step, so what stands on it feels it move.
void Physics2D::followTransform(OwnBody& own) {
  b2Body* body = own.collider->ownBody_;
  Vec3 p = own.collider->transform().position();
  b2Vec2 target(toMetres(p.x), toMetres(p.y));
  float angle = turnOf(own.collider->transform()) * kRadPerDeg;
  b2Vec2 delta = target - body->GetPosition();
  own.moving = false;
  if (delta.x == 0 && delta.y == 0 && angle == body->GetAngle()) return;
  if (delta.Length() > kMaxSweepMetres || angle != body->GetAngle()) {
    body->SetTransform(target, angle);
    return;
  }
  body->SetLinearVelocity((1.f / Time::kPhysicsStep) * delta);
  own.moving = true;
}

void Physics2D::pushTransforms() {
  for (Rigidbody2D* rb : bodies_) {
    if (rb->type_ == BodyType2D::Static) continue;
    const b2Vec2& pos = rb->body_->GetPosition();
    Transform& t = rb->transform();
    t.setPosition({toUnits(pos.x), toUnits(pos.y), t.position().z});
    if (!rb->freezeRotation_) {
      Vec3 e = t.eulerAngles();
      t.setEulerAngles({e.x, e.y, rb->body_->GetAngle() / kRadPerDeg});
    }
    rb->written_ = t.position();
    rb->writtenAngle_ = turnOf(t);
  }
  for (OwnBody& own : ownBodies_) {
    if (!own.moving) continue;
    b2Body* body = own.collider->ownBody_;
    Vec3 p = own.collider->transform().position();
    body->SetTransform(b2Vec2(toMetres(p.x), toMetres(p.y)), body->GetAngle());
    body->SetLinearVelocity(b2Vec2_zero);
  }
}

b2Body* Physics2D::addBody(Rigidbody2D& rb) {
  static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  b2BodyDef def;
  def.type = kTypes[int(rb.type_)];
  Vec3 p = rb.transform().position();
  def.position.Set(toMetres(p.x), toMetres(p.y));
  def.angle = turnOf(rb.transform()) * kRadPerDeg;
  def.linearVelocity.Set(toMetres(rb.velocity_.x), toMetres(rb.velocity_.y));
  def.angularVelocity = rb.angularVelocity_ * kRadPerDeg;
  def.fixedRotation = rb.freezeRotation_;
  def.gravityScale = rb.gravityScale_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.written_ = p;
  rb.writtenAngle_ = turnOf(rb.transform());
  bodies_.push_back(&rb);
  rb.applyMass();
  reattachAround(nullptr);
  return rb.body_;
}

void Physics2D::removeBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  b2Body* body = rb.body_;
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]->attachedTo_ == &rb) unbuild(*colliders_[i]);
  rb.body_ = nullptr;
  std::erase(bodies_, &rb);
  world_->DestroyBody(body);
  reattachAround(&rb);
}

// Colliders whose nearest body changed (one joined or left) are built again on the right one.
void Physics2D::reattachAround(Rigidbody2D* leaving) {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D& c = *colliders_[i];
    Rigidbody2D* wanted = c.findRigidbody();
    if (wanted == leaving) wanted = nullptr;
    if (c.fixture_ && wanted == c.attachedTo_) continue;
    unbuild(c);
    build(c);
  }
}

void Physics2D::attach(Collider2D& collider) {
  colliders_.push_back(&collider);
  build(collider);
}

void Physics2D::detach(Collider2D& collider) {
  unbuild(collider);
  std::erase(colliders_, &collider);
}

// A collider that is switched off is not in the world: it is built when it is switched on, and
// a shape built now would outlive it, as its object may be destroyed without switching it on.
void Physics2D::rebuild(Collider2D& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) return;
  unbuild(collider);
  build(collider);
}

void Physics2D::build(Collider2D& c) {
  Rigidbody2D* rb = c.findRigidbody();
  Vec3 p = c.transform().position();
  float turn = turnOf(c.transform());
  Vec3 scale = c.transform().lossyScale();
  Vec2 offset{c.offset_.x * scale.x, c.offset_.y * scale.y};
  b2Body* body;
  b2Vec2 centre;
  float angle = 0;
  if (rb) {
    // The shape's place in the body's frame: where the collider sits relative to the body.
    Vec3 bp = rb->transform().position();
    float bodyTurn = turnOf(rb->transform());
    b2Rot toCollider(turn * kRadPerDeg), toBody(bodyTurn * kRadPerDeg);
    b2Vec2 world = b2Mul(toCollider, b2Vec2(offset.x, offset.y)) + b2Vec2(p.x - bp.x, p.y - bp.y);
    centre = (1.f / unitsPerMetre_) * b2MulT(toBody, world);
    angle = (turn - bodyTurn) * kRadPerDeg;
    body = rb->body_;
  } else {
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position.Set(toMetres(p.x), toMetres(p.y));
    def.angle = turn * kRadPerDeg;
    body = world_->CreateBody(&def);
    c.ownBody_ = body;
    ownBodies_.push_back({&c, false});
    centre.Set(toMetres(offset.x), toMetres(offset.y));
  }
  c.fixture_ = c.buildFixture(*body, {centre.x, centre.y}, angle, 1.f / unitsPerMetre_);
  c.fixture_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_->SetSensor(c.isTrigger_);
  c.attachedTo_ = rb;
  if (rb) rb->applyMass();
}

// Contacts that end here reach both sides once the removal is over (not from inside Box2D,
// which is still walking its lists).
void Physics2D::unbuild(Collider2D& c) {
  if (!c.fixture_) return;
  contacts_.forget(c);
  ++removing_;
  c.fixture_->GetBody()->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  if (c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    std::erase_if(ownBodies_, [&](const OwnBody& o) { return o.collider == &c; });
  }
  if (c.attachedTo_ && c.attachedTo_->body_) c.attachedTo_->applyMass();
  c.attachedTo_ = nullptr;
  --removing_;
  if (removing_ == 0) contacts_.deliver();
}

Collider2D* Physics2D::overlapPoint(Vec2 point) const {
  struct Query : b2QueryCallback {
    b2Vec2 p;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (!f->TestPoint(p)) return true;
      found = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      return false;
    }
  } query;
  query.p.Set(toMetres(point.x), toMetres(point.y));
  b2AABB box;
  box.lowerBound = query.p - b2Vec2(0.001f, 0.001f);
  box.upperBound = query.p + b2Vec2(0.001f, 0.001f);
  world_->QueryAABB(&query, box);
  return query.found;
}

// FNV-1a over the exact bits, in Box2D's own body order (fixed by the order of creation).
uint64_t Physics2D::stateHash() const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](float f) {
    uint32_t bits = std::bit_cast<uint32_t>(f);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    mix(b->GetPosition().x);
    mix(b->GetPosition().y);
    mix(b->GetAngle());
    mix(b->GetLinearVelocity().x);
    mix(b->GetLinearVelocity().y);
    mix(b->GetAngularVelocity());
  }
  return h;
}

}  // namespace engine
