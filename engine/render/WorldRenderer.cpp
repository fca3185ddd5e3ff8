/*
 * Lists the renderer in its world's RenderScene while it is enabled, under a sequence number taken
 * on first enabling and kept afterwards.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

void WorldRenderer::onEnable() {
  RenderScene& scene = world().system<RenderScene>();
  if (sequence_ == 0) sequence_ = scene.nextSequence();
  scene.add(*this);
}

void WorldRenderer::onDisable() {
  if (auto* scene = world().findSystem<RenderScene>()) scene->remove(*this);
}

}  // namespace engine
