/*
 * Runs two workouts as timed routines behind one shared gate, which pays the entry experience or
 * shows the hint. Each routine hides the icons, sets the scene, takes the effort's cost up front,
 * waits, pays the last experience and tidies up. The pet may have left the gym during the wait, so
 * what belongs to the gym alone is put back only if the gym is still shown. A full run asks for 3
 * + 7 + 7 = 17 XP, the weights for 3 + 3 + 7 = 13.
 */
#include "game/character/GymWorkOut.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/character/Moving.h"
#include "game/character/destroyz.h"
#include "game/character/PetGuards.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/LevelManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/HouseView.h"
#include "game/rooms/RoomManager.h"

namespace game {
namespace {

constexpr engine::Color kSweat{0.72f, 0.88f, 1, 0.95f};
constexpr float kDropMass = 0.02f;  // one push moves it a unit a second

void addXp(float xp) {
  if (LevelManager* level = Managers::Level()) level->addXp(xp);
}

}  // namespace

bool GymWorkOut::startWorkout() {
  const PlayerManager* player = Managers::Player();
  if (!player || !player->sleep || !player->eat) return false;
  const float sleep = player->sleep->value, eat = player->eat->value;
  // Both needs must be above 30: 31 and 31 start the workout, 80 and 20 bring the hint, 80 and 30
  // do neither.
  if (sleep > kNeed && eat > kNeed) {
    addXp(3);
    return true;
  }
  // Exactly 30 is neither rested enough nor tired: nothing happens.
  if (sleep < kNeed || eat < kNeed) startRoutine(Potion(kHintSeconds), "Potion");
  return false;
}

void GymWorkOut::Run() {
  if (startWorkout()) startRoutine(Run(kRunSeconds), "Run");
}

void GymWorkOut::PressTegici() {
  if (startWorkout()) startRoutine(Tegici(kWeightsSeconds), "Tegici");
}

void GymWorkOut::exert(float xp) {
  addXp(xp);
  PlayerManager* player = Managers::Player();
  if (!player) return;
  if (player->play) player->play->IncPlayValue();
  if (SleepManager* sleep = player->sleep) {
    // The gate let the pet in only above 30, so the cost leaves something over: 31 becomes 1. The
    // slider is lowered by the same amount to stay in step with the value.
    sleep->value -= kSleepCost;
    if (sleep->slid) sleep->slid->setValue(sleep->slid->value() - kSleepCost);
    // The caption must not go on showing the rested value.
    sleep->SetPercentageText();
  }
  // Saved after play and sleep have changed, so the cost is already in place even if the workout
  // is never finished.
  player->AutoSavePlayerData();
  Sweat();
}

void GymWorkOut::showIcons(bool shown) {
  HouseView::setShown(TegIcon, shown);
  HouseView::setShown(TrakaIcon, shown);
}

void GymWorkOut::setCamera(engine::Vec3 position, engine::Vec3 rotation) {
  if (!CameraGym) return;
  CameraGym->transform().setPosition(position);
  CameraGym->transform().setEulerAngles(rotation);
}

engine::Routine GymWorkOut::Run(float vremence) {
  // The icons are the workout buttons, so hiding them keeps a second workout from being tapped
  // while this one runs.
  showIcons(false);
  if (Character) {
    Character->transform().setPosition(GymRun);
    Character->transform().setEulerAngles(GymRunRotation);
  }
  setCamera(CameraGymPositionRun, CameraGymRotatioRun);
  exert(7);
  HouseView::playOnPet(kRunState);
  co_await engine::wait::seconds(vremence);
  addXp(7);
  HouseView::playOnPet("1_Idle");
  const RoomManager* room = Managers::Room();
  const bool inGym = PetGuards::gymShown();
  // In another room the pet has a different place to stand, and moving it to the gym's spot would
  // pull it out of there.
  if (inGym && room && Character) {
    Character->transform().setPosition(room->GymRPosition);
    Character->transform().setEulerAngles(room->GymRotation);
  }
  showIcons(inGym);
  // The camera goes back whichever room is shown, since the run's pose was meant for the run
  // alone.
  setCamera(CameraGymPositionNormal, CameraGymRotatioNormal);
}

engine::Routine GymWorkOut::Tegici(float vremence) {
  showIcons(false);
  HouseView::setShown(Tegovi1, true);
  HouseView::setShown(Tegovi2, true);
  exert(3);
  HouseView::playOnPet(kWeightsState);
  co_await engine::wait::seconds(vremence);
  addXp(7);
  HouseView::setShown(Tegovi1, false);
  HouseView::setShown(Tegovi2, false);
  // Put down, the pose goes too.
  if (PlayerManager* player = Managers::Player(); player && player->anim && player->anim->isInState(kWeightsState))
    HouseView::playOnPet("1_Idle");
  showIcons(PetGuards::gymShown());
}

// One drop at the start of the effort, down the side it did not run down last time.
void GymWorkOut::Sweat() {
  if (!Character) return;
  // Flipped before it is used, so the first drop runs down the left side, at -1.1.
  sweatLeft_ = !sweatLeft_;
  engine::GameObject& drop = world().createObject("Sweat");
  const engine::Vec3 scale = Character->transform().lossyScale();
  // The offset is scaled with the pet to stay beside its head: at half size, 1.1 across and 4.6 up
  // become 0.55 and 2.3.
  drop.transform().setPosition(Character->transform().position() +
                               engine::Vec3{sweatLeft_ ? -1.1f : 1.1f, 4.6f, -0.3f}.scaled(scale));
  drop.transform().setLocalScale(scale * 0.35f);
  auto& picture = drop.addComponent<engine::SpriteRenderer>();
  picture.setSprite("props/bubble");
  picture.setColor(kSweat);
  picture.setSortingOrder(20);
  auto& body = drop.addComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  body.setMass(kDropMass);
  drop.addComponent<Moving>();
  drop.addComponent<destroyz>();
}

engine::Routine GymWorkOut::Potion(float Time) {
  HouseView::setShown(MaxPotion, true);
  co_await engine::wait::seconds(Time);
  HouseView::setShown(MaxPotion, false);
}

}  // namespace game
