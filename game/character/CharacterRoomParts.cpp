#include "game/character/CharacterRoomParts.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/UiParts.h"
#include "game/character/AnimExpand.h"
#include "game/character/GymBuilder.h"
#include "game/character/ShadowScript.h"
#include "game/character/PetTouch.h"
#include "game/rooms/RoomManager.h"
#include "game/rooms/Settingspan.h"

namespace game {
namespace {

// Over the rug and everything else behind the pet, under the pet's own parts (0 and up). The
// shadow moves with every sway of the pet: drawn last of the room, a moving shadow has only
// itself and the pet drawn again, not the furniture between.
constexpr int kPetShadowOrder = -1;

// The living room's shadow under the pet stays on the floor and fades while it jumps.
void addPetShadow(engine::World& world, const RoomManager& room) {
  engine::GameObject* shadow = world.findAny("PetShadow");
  const auto* puppet = room.Character ? room.Character->getComponent<engine::PuppetRenderer>() : nullptr;
  if (!shadow || !puppet) return;
  shadow->addComponent<ShadowScript>().refLeg = puppet->bone("leg_right");
  if (auto* picture = shadow->getComponent<engine::SpriteRenderer>()) picture->setSortingOrder(kPetShadowOrder);
}

constexpr engine::Vec2 kHaloSize{190, 190};

}  // namespace

void buildCharacterRoomParts(engine::World& world, RoomManager& room) {
  if (room.Zavesa) addCurtainDrag(*room.Zavesa, room);
  buildGymWorkOut(world, room);
  addPetShadow(world, room);
}

// The halo is the button's own animation, apart from the press squash its icon already plays.
void buildSettingsExpand(engine::World& world, RoomManager& room) {
  if (!room.settingsPanel) return;
  engine::GameObject& button = room.settingsPanel->gameObject();
  auto* click = button.getComponent<engine::Button>();
  engine::GameObject* close = world.findAny("QuitSettings");
  auto* closeClick = close ? close->getComponent<engine::Button>() : nullptr;
  if (!click || !closeClick) return;
  engine::GameObject& halo =
      scenes::uiPicture(world, "SettingsHalo", button.transform(), {0, 0}, kHaloSize, "ui/settings_halo").gameObject();
  auto& expand = button.addComponent<AnimExpand>();
  expand.animator = &halo.addComponent<engine::Animator>(engine::AnimatorController::load("anim/settings_expand.json"));
  expand.popUp = room.settingsPanel->SetPopUp;
  click->addClick(expand, "onClick");
  closeClick->addClick(expand, "onSecondClick");
}

}  // namespace game
