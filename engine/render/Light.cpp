/*
 * Registers the light with its world's RenderScene on enabling and removes it on disabling, if
 * that system is found.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

void Light::setIntensity(float intensity) { intensity_ = std::max(0.f, intensity); }

void Light::onEnable() { world().system<RenderScene>().add(*this); }

void Light::onDisable() {
  if (auto* scene = world().findSystem<RenderScene>()) scene->remove(*this);
}

}  // namespace engine
