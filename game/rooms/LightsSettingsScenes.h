#pragma once

namespace engine {
class GameObject;
}

namespace game {
class Iconclick;
}

namespace game::scenes {

struct MainSceneContext;

// The bedroom lamp "LampScript" with its light, glow, stars, dark overlay and sounds; the
// light switch and the sleep speed-up button beside it; the ambient light's LightsManager.
// Needs the rooms and the need HUD (the light switch) to be built.
void buildBedroomLights(MainSceneContext& ctx);
// The settings button and its pop-up with the pet's name field and the link buttons.
void buildSettings(MainSceneContext& ctx);
// The floating present with its snow and sound, and the offer panel it opens.
void buildGift(MainSceneContext& ctx);

// Gives a HUD icon its press animation; bind its button to Klik, Klik1 or Klik2.
Iconclick& addIconPress(engine::GameObject& icon);

}  // namespace game::scenes
