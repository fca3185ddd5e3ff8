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
  botScrLimit = 0.15f * height;
  topScrLimit = 0.85f * height;
  startPos = transform().position();
  s_scoreDisplay = scoreDisplay;
  pace.startVisit();
  obstacleCtrl = 0;
  score = 0;
  if (scoreDisplay) scoreDisplay->setText("0");
  if (player) camYoffset = transform().position().y - player->transform().position().y;
  gameOn = false;
  camParent = transform().parent();
  for (ObstaclesManager* row : obstacles) row->Init();
  if (auto* camera = gameObject().getComponent<engine::Camera>()) fitView(*camera);
}

void NumberShooterMain::onStart() { hideRows(); }

void NumberShooterMain::onDestroy() {
  if (Instance == this) Instance = nullptr;
  if (s_scoreDisplay == scoreDisplay) s_scoreDisplay = nullptr;
}

void NumberShooterMain::fitView(engine::Camera& camera) {
  const auto fit = ViewFit::forAspect(camera.aspect());
  if (!fit) return;
  camera.setOrthographicSize(fit->orthographicSize);
  if (bulletDestroyer)
    bulletDestroyer->setLocalPosition({0, fit->destroyerHeight * ShooterPace::kWorldPerUi,
                                       bulletDestroyer->localPosition().z});
}

void NumberShooterMain::StartGame() {
  if (player) {
    transform().setParent(&player->transform());
    transform().setPosition(startPos);
  }
  pace.startPlay();
  obstacleCtrl = 0;
  score = 0;
  if (scoreDisplay) scoreDisplay->setText("0");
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
  gameOn = false;
  if (player) player->GameOver();
  transform().setParent(camParent);
  transform().setPosition(startPos);
  hideRows();
}

void NumberShooterMain::GeneratObstacles() {
  if (obstacles.empty()) return;
  obstacles[static_cast<size_t>(obstacleCtrl)]->Init();
  obstacleCtrl = (obstacleCtrl + 1) % static_cast<int>(obstacles.size());
}

void NumberShooterMain::onUpdate() {
  if (gameOn && player) {
    const engine::Vec3 at = transform().position();
    transform().setPosition({0, player->transform().position().y + camYoffset, at.z});
  }
}

void NumberShooterMain::hideRows() {
  for (ObstaclesManager* row : obstacles) row->gameObject().setActive(false);
}

}  // namespace game
