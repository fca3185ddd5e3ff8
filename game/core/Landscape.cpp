/*
 * Asks for landscape orientation as soon as the component is created.
 */
#include "game/core/Landscape.h"

#include "engine/platform/Application.h"

namespace game {

void Landscape::onCreate() { engine::Application::setOrientation(engine::Orientation::Landscape); }

}  // namespace game
