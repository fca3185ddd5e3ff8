#pragma once

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace game {

class Settingspan;

// The panels over the house the room manager opens and closes, and each room's arrangement
// canvas.
struct RoomPanels {
  engine::GameObject* QuitPanel = nullptr;
  engine::GameObject* MiniGamePanel = nullptr;
  engine::GameObject* Gift = nullptr;
  engine::GameObject* Giftpanel = nullptr;
  engine::GameObject* WarderobeCanvas = nullptr;
  // The settings pop-up's owner, so the back key can close the pop-up.
  Settingspan* settingsPanel = nullptr;
  engine::InputField* CharacterNameTextField = nullptr;
  engine::GameObject* livingRoomArrangementCanvas = nullptr;
  engine::GameObject* KitchenArrangementCanvas = nullptr;
  engine::GameObject* BedRoomArrangementCanvas = nullptr;
  engine::GameObject* WCArrangementCanvas = nullptr;
  engine::GameObject* GymArrangmentCanvas = nullptr;
};

}  // namespace game
