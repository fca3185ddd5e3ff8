#include "game/rooms/Gift.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/Managers.h"
#include "game/plugin/Ads.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/PetMixer.h"
#include "game/rooms/RoomManager.h"

namespace game {

void Gift::onStart() { HouseView::setShown(Gift1, false); }

void Gift::onPointerDown(const engine::PointerEvent&) { Press(); }

bool Gift::pressIgnored() const {
  const RoomManager* room = Managers::Room();
  const bool panelShown = room && (HouseView::shown(room->QuitPanel) || HouseView::shown(room->MiniGamePanel));
  return panelShown || HouseView::arrangementModeOn() || HouseView::levelUpShown();
}

void Gift::Press() {
  if (pressIgnored()) return;
  HouseView::setShown(Gift1, true);
  PetMixer::setSounds(false);
  if (giftsound && ZVUK) giftsound->playOneShot(ZVUK, 1.0f);
  if (giftcol) giftcol->setEnabled(false);
  if (snow) snow->setEmitting(false);
  if (RoomManager* room = Managers::Room()) {
    if (room->Character) room->Character->transform().setPosition(room->PausePosition);
    room->OpenPause = true;
  }
}

void Gift::NoPress() {
  closeOffer();
  PetMixer::setVoice(true);
  if (snow) snow->setEmitting(false);
}

// The video is spent: the present waits for the next one.
void Gift::ShowVideo1() {
  Ads::DisplayVideo("Gift");
  closeOffer();
  if (RoomManager* room = Managers::Room()) HouseView::setShown(room->Gift, Ads::IHaveWW);
}

// Whichever answer the player gives, the pet's sounds come back: left at -80 dB they would
// stay silent for the rest of the run.
void Gift::closeOffer() {
  Dismiss();
  if (RoomManager* room = Managers::Room()) {
    HouseView::setShown(room->Character, true);
    room->OpenPause = false;
    room->goToLivingRoom();
  }
}

// Whatever closes the offer gives back the present's touch area and the pet's sounds.
void Gift::Dismiss() {
  HouseView::setShown(Gift1, false);
  PetMixer::setSounds(true);
  if (giftcol) giftcol->setEnabled(true);
}

}  // namespace game
