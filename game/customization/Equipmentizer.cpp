/*
 * At start, looks up the puppet on its own object and the one on the target and, if both exist,
 * binds the first to the second, logging each bone that fails.
 */
#include "game/customization/Equipmentizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PuppetRenderer.h"

namespace game {

void Equipmentizer::onStart() {
  auto* piece = gameObject().getComponent<engine::PuppetRenderer>();
  auto* skeleton = target ? target->getComponent<engine::PuppetRenderer>() : nullptr;
  if (!piece || !skeleton) {
    engine::Log::error("Equipmentizer on " + gameObject().name() + " has no puppet to bind");
    return;
  }
  for (const std::string& missing : piece->bindTo(*skeleton)) engine::Log::error("failed to get bone: " + missing);
}

}  // namespace game
