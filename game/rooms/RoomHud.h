#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The HUD the room operations switch: the bottom icon row and the icons over the rooms, the
// room buttons with their highlights, and the light switch's button.
struct RoomHud {
  engine::GameObject* HudCanvas = nullptr;
  engine::GameObject* HUD = nullptr;
  engine::GameObject* HudIkoniceDole = nullptr;
  engine::GameObject* CoinsIcon = nullptr;
  engine::GameObject* Volume = nullptr;
  engine::GameObject* MicObject = nullptr;
  engine::GameObject* minigamehud = nullptr;
  engine::GameObject* GoToGymIcon = nullptr;
  engine::GameObject* TrakaIcon = nullptr;
  engine::GameObject* TegoviIcon = nullptr;
  engine::GameObject* ArrangeIcon = nullptr;
  engine::GameObject* WarderobeIcon = nullptr;
  engine::GameObject* Open = nullptr;
  engine::GameObject* Play = nullptr;
  engine::GameObject* Guitar = nullptr;
  // The room buttons; the current room's is not interactable.
  engine::Button* PlayButton = nullptr;
  engine::Button* EatButton = nullptr;
  engine::Button* WcButton = nullptr;
  engine::Button* SleepButton = nullptr;
  engine::GameObject* playHighLight = nullptr;
  engine::GameObject* eatHighLight = nullptr;
  engine::GameObject* wcHighLight = nullptr;
  engine::GameObject* sleepHighLight = nullptr;
  engine::Button* Prekidac = nullptr;
};

}  // namespace game
