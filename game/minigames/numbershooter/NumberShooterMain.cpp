/*
 * Runs the number shooter's play: it starts and ends it, brings in the obstacle rows in turn,
 * keeps score and moves the camera with the ship. Score, pace and the score text are static, so
 * blockDestroyed works without a controller at hand. gameOn is the gate: StartGame raises it
 * before the ship and the first row start, and GameOver drops it before anything else is told.
 * Between plays the rows are hidden and the camera is back under its own parent.
 */
#include "game/minigames/numbershooter/NumberShooterMain.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/ObstaclesManager.h"
#include "game/minigames/numbershooter/PlayerControl.h"
#include "game/minigames/numbershooter/ViewFit.h"

namespace game {

NumberShooterMain* NumberShooterMain::Instance = nullptr;
bool NumberShooterMain::gameOn = false;
ShooterPace NumberShooterMain::pace{};
int32_t NumberShooterMain::score = 0;
engine::Text* NumberShooterMain::s_scoreDisplay = nullptr;
float NumberShooterMain::botScrLimit = 0;
float NumberShooterMain::topScrLimit = 0;

void NumberShooterMain::resetStatics() {
  Instance = nullptr;
  gameOn = false;
  pace = ShooterPace{};
  score = 0;
  s_scoreDisplay = nullptr;
  botScrLimit = topScrLimit = 0;
}

void NumberShooterMain::blockDestroyed() {
  score += 1;
  if (s_scoreDisplay) s_scoreDisplay->setText(std::to_string(score));
  pace.blockDestroyed();
}

void NumberShooterMain::onCreate() {
  Instance = this;
  const auto height = static_cast<float>(engine::Screen::height());
  // For a screen 1000 pixels high the limits are 150 and 850.
  botScrLimit = 0.15f * height;
  topScrLimit = 0.85f * height;
  if (camera) startPos = camera->position();
  // The static copy is what blockDestroyed writes to; onDestroy clears it along with Instance.
  s_scoreDisplay = scoreDisplay;
  pace.startVisit();
  obstacleCtrl = 0;
  score = 0;
  if (scoreDisplay) scoreDisplay->setText("0");
  showStartMenu();
  // The camera's height above the ship as the scene was laid out; updatePlay keeps this distance.
  if (camera && player) camYoffset = camera->position().y - player->transform().position().y;
  gameOn = false;
  // Remembered because StartGame hangs the camera on the ship and GameOver has to undo that.
  camParent = camera ? camera->parent() : nullptr;
  for (ObstaclesManager* row : obstacles) row->Init();
  if (auto* view = camera ? camera->gameObject().getComponent<engine::Camera>() : nullptr) fitView(*view);
  setUpSound();
}

void NumberShooterMain::onStart() {
  // onCreate has called Init on the rows, so they are put away again until a play asks for them.
  hideRows();
  if (gameMenu) gameMenu->setActive(false);
}

void NumberShooterMain::onDestroy() {
  if (Instance == this) Instance = nullptr;
  // The text is cleared only if it is still this controller's own.
  if (s_scoreDisplay == scoreDisplay) s_scoreDisplay = nullptr;
}

void NumberShooterMain::fitView(engine::Camera& camera) {
  const auto fit = ViewFit::forAspect(camera.aspect());
  // Without a fit for this aspect the camera and the remover stay as they are.
  if (!fit) return;
  camera.setOrthographicSize(fit->orthographicSize);
  // The remover's height comes in UI units and depends on the view, so it is moved whenever the
  // size is set here.
  if (bulletDestroyer)
    bulletDestroyer->setLocalPosition({0, fit->destroyerHeight * ShooterPace::kWorldPerUi,
                                       bulletDestroyer->localPosition().z});
}

void NumberShooterMain::StartGame() {
  if (camera && player) {
    camera->setParent(&player->transform());
    // Set after the parent changes, so the camera starts the play at startPos wherever the ship
    // stands.
    camera->setPosition(startPos);
  }
  pace.startPlay();
  obstacleCtrl = 0;
  score = 0;
  if (scoreDisplay) scoreDisplay->setText("0");
  beginPlay();
  // A row passed just before the last play ended must not hold back this play's first gap.
  ObstacleScript::generated = false;
  gameOn = true;
  if (asrc && kliks) asrc->playOneShot(kliks, 1.f);
  if (player) player->StartGame();
  GeneratObstacles();
}

void NumberShooterMain::GameOver() {
  // Two blocks touched in one physics step both report it: the play ends, and pays, once.
  if (!gameOn) return;
  if (asrc && gameover) asrc->playOneShot(gameover);
  // Lowered before the ship is told, so a second report returns at the check above.
  gameOn = false;
  if (player) player->GameOver();
  if (camera) {
    // The old parent comes first, so the ship no longer carries the camera when it is put back to
    // startPos.
    camera->setParent(camParent);
    camera->setPosition(startPos);
  }
  hideRows();
  payOut();
}

// The switch's click is played over the music rather than in its place, so music switched on
// is heard.
void NumberShooterMain::MusicOnOff() {
  MiniGameFrame::MusicOnOff();
  if (asrc && swich) asrc->playOneShot(swich);
}

void NumberShooterMain::GeneratObstacles() {
  // Guards both the index and the modulo below against an empty list.
  if (obstacles.empty()) return;
  obstacles[static_cast<size_t>(obstacleCtrl)]->Init();
  // Three rows would come in the order 0, 1, 2, 0, so a row is used again once the others have had
  // their turn.
  obstacleCtrl = (obstacleCtrl + 1) % static_cast<int>(obstacles.size());
}

void NumberShooterMain::updatePlay() {
  if (gameOn && player && camera) {
    const engine::Vec3 at = camera->position();
    // The camera is the ship's child during a play and would move sideways with it; setting x to 0
    // holds the view in the middle while y follows.
    camera->setPosition({0, player->transform().position().y + camYoffset, at.z});
  }
}

void NumberShooterMain::hideRows() {
  for (ObstaclesManager* row : obstacles) row->gameObject().setActive(false);
}

}  // namespace game
