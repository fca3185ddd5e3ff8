/*
 * Runs a play of the box game. AddNewBox hangs a box on the hook, a tap lets it fall, and a
 * delayed call hangs the next one a second later. From the second drop on, camera and rope climb
 * together. GameOver only starts the ending: glideBack brings the camera home, and
 * ActivateMainMenu then pays out. canClick, gameOn and the two moveCam flags decide which of these
 * steps may run in a frame.
 */
#include "game/minigames/dropthebox/DropTheBox.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/dropthebox/BoxScript.h"

namespace game {

DropTheBox* DropTheBox::Instance = nullptr;
int32_t DropTheBox::noOfBoxes = 0;
bool DropTheBox::gameOn = false;
bool DropTheBox::gameOver = false;

// A new controller's onCreate leaves noOfBoxes and gameOver alone, so their old values last until
// this or StartGame runs.
void DropTheBox::resetStatics() {
  Instance = nullptr;
  noOfBoxes = 0;
  gameOn = false;
  gameOver = false;
}

void DropTheBox::onCreate() {
  Instance = this;
  const auto height = static_cast<float>(engine::Screen::height());
  // Taps in the lowest and highest 15% of the screen drop nothing. At a height of 1000 pixels the
  // play area is 150 to 850.
  botScrLimit = 0.15f * height;
  topScrLimit = 0.85f * height;
  if (rope) rope->gameObject().setActive(false);
  showStartMenu();
  gameOn = false;
  // StartGame puts the rope back to its start, and glideBack returns the camera to its own.
  if (camera) startPos = camera->position();
  if (rope) ropeStartPos = rope->position();
  setUpSound();
}

void DropTheBox::onDestroy() {
  // Another controller may have taken over Instance; that one must not be cleared.
  if (Instance == this) Instance = nullptr;
}

void DropTheBox::StartGame() {
  if (Klik && kliks) Klik->playOneShot(kliks);
  if (rope) rope->gameObject().setActive(true);
  gameOver = false;
  playEnded_ = false;
  moveCamUp = false;
  moveCamDown = false;
  if (rope) {
    rope->setPosition(ropeStartPos);
    rope->setLocalEulerAngles({0, 0, 0});
  }
  // Must come before AddNewBox, which names the box FirstBox only at a count of 0.
  noOfBoxes = 0;
  removeTower();
  AddNewBox();
  beginPlay();
  cancelInvoke("SetGameOn");
  // Until this fires gameOn is still off, so the tap that started the play can't also drop the
  // first box.
  invoke("SetGameOn", 0.5f);
}

// Last play's boxes; they stayed standing until now so the player could look at the tower.
void DropTheBox::removeTower() {
  // Gathered first and destroyed afterwards, so the world's object list isn't changed while it is
  // walked.
  std::vector<engine::GameObject*> old;
  for (const auto& object : world().objects())
    if (!object->transform().parent() && !object->isDestroyed() &&
        (object->name() == "Box" || object->name() == "FirstBox"))
      old.push_back(object.get());
  for (engine::GameObject* box : old) world().destroy(*box);
}

// The text is set before the count goes up, so it leaves out the hanging box: with the third box
// on the hook it shows 2 while noOfBoxes is 3.
void DropTheBox::AddNewBox() {
  if (!newBox && boxTemplate) {
    if (scoreDisplay) scoreDisplay->setText(std::to_string(noOfBoxes));
    newBox = &hangNewBox();
    noOfBoxes += 1;
  }
  canClick = true;
}

engine::GameObject& DropTheBox::hangNewBox() {
  engine::GameObject& box = world().instantiate(boxTemplate);
  const bool first = noOfBoxes == 0;
  box.setName(first ? "FirstBox" : "Box");
  if (auto* script = box.getComponent<BoxScript>(); script && first) script->setEnabled(false);
  if (rope) box.transform().setParent(rope->parent());
  // The hook, when there is one, replaces the parent set just above, so the box swings with the
  // rope.
  if (defaultBoxPosition) box.transform().setParent(defaultBoxPosition);
  box.transform().setLocalPosition({0, 0, 0});
  box.transform().setLocalEulerAngles({0, 0, 0});
  box.transform().setLocalScale({kBoxScale, kBoxScale, kBoxScale});
  // The collider was made before the box was scaled, so its shape is rebuilt at the new size.
  if (auto* shape = box.getComponent<engine::Collider2D>()) world().system<engine::Physics2D>().rebuild(*shape);
  auto* body = box.getComponent<engine::Rigidbody2D>();
  // Without gravity the box stays on the hook until dropOnTap turns it back on.
  if (body) body->setGravityScale(0);
  if (auto* picture = box.getComponent<engine::SpriteRenderer>(); picture && !boxSprites.empty())
    picture->setSprite(boxSprites[static_cast<size_t>(
        engine::Random::shared().range(0, static_cast<int>(boxSprites.size())))]);
  // Each box is lighter than the one before: a third, a sixth, a ninth... of a unit.
  if (body && noOfBoxes >= 1) body->setMass(1.f / (3.f * static_cast<float>(noOfBoxes)));
  return box;
}

void DropTheBox::updatePlay() {
  dropOnTap();
  climb();
  glideBack();
}

void DropTheBox::dropOnTap() {
  if (!engine::Input::pointerDown() || !gameOn || !canClick) return;
  const float y = engine::Input::pointerPosition().y;
  if (y <= botScrLimit || y >= topScrLimit) return;
  canClick = false;
  if (newBox) {
    // Leaving the hook frees the box from the swing. The rope's parent is used so that dropped
    // boxes end up where removeTower looks for them.
    newBox->transform().setParent(rope ? rope->parent() : nullptr);
    if (auto* body = newBox->getComponent<engine::Rigidbody2D>()) body->setGravityScale(1);
    newBox = nullptr;
    if (Klik && drop) Klik->playOneShot(drop);
  }
  // The count includes the box just dropped, so the first drop leaves the camera where it is.
  if (noOfBoxes >= 2) {
    moveCamUp = true;
    timer = 0;
  }
  cancelInvoke("AddNewBox");
  invoke("AddNewBox", 1.f);
}

// Timer, not moveCamUp, ends the climb: the flag stays set, and the next drop restarts the timer.
// At 1.855 units per second for about a second, the view rises by roughly one box.
void DropTheBox::climb() {
  if (!moveCamUp || timer > 1) return;
  const float step = kClimbSpeed * time().deltaTime();
  auto lift = [step](engine::Transform& t) {
    const engine::Vec3 at = t.position();
    t.setPosition({at.x, engine::cs::moveTowards(at.y, at.y + 1, step), at.z});
  };
  if (camera) lift(*camera);
  if (rope) lift(*rope);
  timer += time().deltaTime();
}

void DropTheBox::glideBack() {
  if (!gameOver || !moveCamDown || !camera) return;
  moveCamUp = false;
  const engine::Vec3 at = camera->position();
  const float step = speed * time().deltaTime();
  camera->setPosition({engine::cs::moveTowards(at.x, startPos.x, step), engine::cs::moveTowards(at.y, startPos.y, step),
                       engine::cs::moveTowards(at.z, startPos.z, step)});
  // The exact comparison works because moveTowards lands on its target. Clearing the flag makes
  // the delayed call go out once.
  if (camera->position().y == startPos.y) {
    moveCamDown = false;
    invoke("ActivateMainMenu", 0.5f);
  }
}

void DropTheBox::GameOver() {
  // The back key during the glide back, or a second box landing meanwhile, must not end the
  // play again: the payout would come twice.
  if (playEnded_) return;
  playEnded_ = true;
  // A back key in the first half second must not let taps drop boxes after the play is over.
  cancelInvoke("SetGameOn");
  // The distance serves as speed, so the glide takes about one second from whatever height.
  speed = camera ? engine::Vec3::distance(camera->position(), startPos) : 0;
  destroyHangingBox();
  if (rope) rope->gameObject().setActive(false);
  gameOver = true;
  gameOn = false;
  moveCamDown = true;
  if (Klik && gameover) Klik->playOneShot(gameover);
}

void DropTheBox::destroyHangingBox() {
  if (!newBox) return;
  world().destroy(*newBox);
  newBox = nullptr;
}

void DropTheBox::ActivateMainMenu() {
  // An AddNewBox still pending at game over may have hung another box since.
  destroyHangingBox();
  payOut();
}

void DropTheBox::MusicOnOff() {
  MiniGameFrame::MusicOnOff();
  clickOnKlik();
}

void DropTheBox::clickOnKlik() {
  if (Klik && swich) Klik->playOneShot(swich);
}

}  // namespace game
