/*
 * Runs a play of the tapping game, from the start menu to the payout. StartGame resets the field
 * and starts a repeating GenerateMoles, which wakes random figures; updatePlay casts a ray from
 * the pointer and passes a struck figure to tap, which scores or punishes by its name. Figures
 * call back into ReduceLife and IncreaseSpeed through Instance. The play ends in GameOver, reached
 * by a bomb or the last life.
 */
#include "game/minigames/whackamole/WhackAMoleMain.h"

#include <string>

#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/minigames/whackamole/MoleScript.h"

namespace game {

WhackAMoleMain* WhackAMoleMain::Instance = nullptr;
bool WhackAMoleMain::gameOn = false;
int32_t WhackAMoleMain::lifes = 0;
int32_t WhackAMoleMain::totalPoints = 0;

void WhackAMoleMain::resetStatics() {
  Instance = nullptr;
  gameOn = false;
  lifes = 0;
  totalPoints = 0;
}

// The field is played with the phone on its side.
void WhackAMoleMain::onCreate() {
  Instance = this;
  engine::Application::setOrientation(engine::Orientation::Landscape);
  setUpSound();
}

void WhackAMoleMain::onDestroy() {
  // The check leaves Instance alone if another controller has taken it over.
  if (Instance == this) Instance = nullptr;
}

void WhackAMoleMain::onStart() {
  lifes = kLives;
  showLives();
  showStartMenu();
  totalPoints = 0;
}

void WhackAMoleMain::showLives() {
  if (lifesDisplay) lifesDisplay->setText(lifes < 0 ? "0" : std::to_string(lifes));
}

void WhackAMoleMain::StartGame() {
  for (MoleScript* mole : moles) mole->DectivateMole();
  lifes = kLives;
  showLives();
  // The bounds are set after the loop above because each DectivateMole raises the speeds. At 1/60
  // s a frame, ten holes would lift minSpeed from 1 to about 2.67 before the first rise.
  minSpeed = 1;
  maxSpeed = 1.5f;
  minLife = 0.5f;
  maxLife = 2.5f;
  beginPlay();
  gameOn = true;
  totalPoints = 0;
  if (pointsDisplay) pointsDisplay->setText("0");
  invokeRepeating("GenerateMoles", kFirstRise, kRisePeriod);
  playEffect(kliks);
}

// Draws 1 or 2 and raises one more than drawn, one attempt per hole at most.
void WhackAMoleMain::GenerateMoles() {
  engine::Random& random = engine::Random::shared();
  noOfMolesToAcvt = random.range(1, 3);
  loopCtrl = 0;
  int32_t activated = 0;
  const int holes = int(moles.size());
  while (activated <= noOfMolesToAcvt && loopCtrl < holes) {
    // The same hole can be drawn twice, and a busy one still uses up an attempt. So the loop ends
    // even on a full field, and fewer figures than planned may rise.
    MoleScript& mole = *moles[size_t(random.range(0, holes))];
    ++loopCtrl;
    if (mole.isActive) continue;
    const float timeUp = random.range(minLife, maxLife);
    const float speed = random.range(minSpeed, maxSpeed);
    mole.ActivateMole(timeUp, speed);
    ++activated;
  }
}

void WhackAMoleMain::updatePlay() {
  if (!gameOn || !world().system<engine::Input>().pointer().down) return;
  const engine::Camera* camera = engine::Camera::main(world());
  engine::Physics3D* physics = world().findSystem<engine::Physics3D>();
  if (!camera || !physics) return;
  engine::RaycastHit hit;
  const engine::Vec2 at = world().system<engine::Input>().position();
  if (!physics->raycast(camera->screenPointToRay(at), kTapReach, hit)) return;
  if (auto* figure = hit.collider->gameObject().getComponent<MoleScript>()) tap(*figure);
}

void WhackAMoleMain::tap(MoleScript& figure) {
  const std::string& kind = figure.gameObject().name();
  if (kind != "Mole" && kind != "Carrot" && kind != "Bomb") return;
  // Set before any game over below, whose DectivateMole clears it. Left set, it would make the
  // figure sink as soon as it is next activated.
  figure.isHit = true;
  // With the collider off, a second tap cannot count the same figure while it sinks.
  if (figure.collider) figure.collider->setEnabled(false);
  if (kind == "Mole") {
    totalPoints += 1;
    if (pointsDisplay) pointsDisplay->setText(std::to_string(totalPoints));
    playEffect(swich);
    // A tapped mole raises the speeds twice: here, and again when it has sunk and is deactivated.
    IncreaseSpeed();
  } else if (kind == "Carrot") {
    ReduceLife();
    playEffect(Wrong);
    IncreaseSpeed();
  } else {
    lifes = 0;
    playEffect(Wrong);
    if (lifesDisplay) lifesDisplay->setText("0");
    GameOver();
  }
}

void WhackAMoleMain::ReduceLife() {
  lifes -= 1;
  showLives();
  // Testing for exactly 0 ends the play once; a further loss would go to -1, which showLives shows
  // as 0.
  if (lifes == 0) GameOver();
}

// The speeds climb with every call up to their caps; the time up is worked out afresh from
// its starting bounds each time, so it only depends on the frame time.
void WhackAMoleMain::IncreaseSpeed() {
  const float dt = time().deltaTime();
  // At 0.02 s a frame each call adds 0.2, so minSpeed goes from 1 to its cap of 3 in ten calls,
  // while minLife comes out as 0.4 and maxLife as 2.4 every time.
  minSpeed = engine::cs::clamp(minSpeed + 10 * dt, 1.f, 3.f);
  maxSpeed = engine::cs::clamp(maxSpeed + 10 * dt, 1.5f, 5.f);
  minLife = engine::cs::clamp(0.5f - 5 * dt, 0.f, 1.f);
  maxLife = engine::cs::clamp(2.5f - 5 * dt, 0.25f, 2.5f);
}

void WhackAMoleMain::GameOver() {
  // The name must match the one given to invokeRepeating. GenerateMoles does not check gameOn, so
  // a timer left running would raise figures after the end.
  cancelInvoke("GenerateMoles");
  gameOn = false;
  playEffect(gameover);
  for (MoleScript* mole : moles) mole->DectivateMole();
  // totalPoints, which payScore returns, keeps its value here; the next StartGame clears it.
  payOut();
}

void WhackAMoleMain::MusicOnOff() {
  MiniGameFrame::MusicOnOff();
  playEffect(swich);
}

}  // namespace game
