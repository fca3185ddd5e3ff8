/*
 * Keeps the lists of renderers and lights that a backend draws from. They are filled and emptied
 * through add and remove; drawOrder sorts the renderers afresh at each call, and lightTint folds
 * ambient light and lights into a single colour. The lists hold plain pointers, so
 * componentDestroyed must drop a component before its memory goes.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/RenderBinders.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {
// Clips may key sprites and colours from the first frame on; the binders are there before main.
const bool kBindersRegistered = (RenderBinders::registerAll(), true);

template <class T>
void removeEntry(std::vector<T*>& list, const Component& item) {
  // Compares as Component pointers, since a derived object's address may differ from that of its
  // base.
  std::erase_if(list, [&](T* entry) { return static_cast<const Component*>(entry) == &item; });
}

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// A puppet going away takes its bones along: no other puppet may keep drawing on them.
void releaseBonesOf(const World& world, const PuppetRenderer& gone) {
  for (const auto& object : world.objects())
    for (PuppetRenderer* puppet : object->getComponents<PuppetRenderer>())
      if (puppet != &gone) puppet->forgetBones(gone.ownBones());
}
}  // namespace

RenderScene::RenderScene(World& world) : world_(world) { (void)kBindersRegistered; }

void RenderScene::add(WorldRenderer& renderer) { addOnce(renderers_, renderer); }
void RenderScene::remove(WorldRenderer& renderer) { removeEntry(renderers_, renderer); }
void RenderScene::add(Light& light) { addOnce(lights_, light); }
void RenderScene::remove(Light& light) { removeEntry(lights_, light); }

const std::vector<const WorldRenderer*>& RenderScene::drawOrder(const Camera* camera) {
  keyed_.clear();
  const Vec3 eye = camera ? camera->transform().position() : Vec3{};
  const Vec3 forward = camera ? camera->transform().forward() : Vec3{0, 0, 1};
  for (const WorldRenderer* r : renderers_)
    keyed_.push_back({r->sortingOrder(), (r->transform().position() - eye).dot(forward), r->sequence(), r});
  std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
    if (a.order != b.order) return a.order < b.order;
    // Farther first, so that nearer pictures are painted over them: at equal order, depth 5 comes
    // before depth 3. std::sort does not keep ties in place, hence the sequence test after this.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
  order_.clear();
  for (const Keyed& k : keyed_) order_.push_back(k.renderer);
  // Refers to a member that the next call refills, so callers must not hold on to it.
  return order_;
}

Color RenderScene::lightTint() const {
  const Color ambient = RenderSettings::ambientColor();
  const float intensity = RenderSettings::ambientIntensity();
  Color sum{ambient.r * intensity, ambient.g * intensity, ambient.b * intensity, 1};
  for (const Light* light : lights_) {
    const Color c = light->color();
    sum.r += c.r * light->intensity();
    sum.g += c.g * light->intensity();
    sum.b += c.b * light->intensity();
  }
  // Clamped after the sum: white ambient at 0.5 plus a light of (1, 0.5, 0) at 0.6 makes (1.1,
  // 0.8, 0.5), returned as (1, 0.8, 0.5).
  return {std::min(sum.r, 1.f), std::min(sum.g, 1.f), std::min(sum.b, 1.f), 1};
}

void RenderScene::componentDestroyed(Component& component) {
  removeEntry(renderers_, component);
  removeEntry(lights_, component);
  // The cast succeeds only while the PuppetRenderer part still exists, so this has to run before
  // that part is destroyed.
  if (auto* puppet = dynamic_cast<PuppetRenderer*>(&component)) releaseBonesOf(world_, *puppet);
}

}  // namespace engine
