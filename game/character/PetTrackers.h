#pragma once

namespace engine {
class GameObject;
class PuppetRenderer;
}  // namespace engine

namespace game {

// The pet's head and pupils follow the finger while it is fed, and its neck while it idles.
void buildPetTrackers(engine::GameObject& character, const engine::PuppetRenderer* puppet);

}  // namespace game
