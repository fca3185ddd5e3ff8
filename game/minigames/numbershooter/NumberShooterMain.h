#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/numbershooter/ShooterPace.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ObstaclesManager;
class PlayerControl;

// The number shooter's controller, on the camera: starts and ends plays, brings in the rows
// and keeps the camera above the climbing ship.
class NumberShooterMain : public engine::Component {
public:
  static NumberShooterMain* Instance;
  static bool gameOn;
  static ShooterPace pace;
  static int32_t score;
  static engine::Text* s_scoreDisplay;
  static float botScrLimit;  // pixels: the finger steers only between these heights
  static float topScrLimit;
  static void resetStatics();
  // A block went down: one point, faster ship and bullets, maybe tougher blocks.
  static void blockDestroyed();

  PlayerControl* player = nullptr;
  std::vector<ObstaclesManager*> obstacles;  // used in turn
  engine::Transform* bulletDestroyer = nullptr;
  engine::Text* scoreDisplay = nullptr;
  engine::AudioSource* asrc = nullptr;
  std::shared_ptr<engine::AudioClip> swich, gameover, kliks;
  engine::Vec3 startPos{};
  float camYoffset = 0;
  engine::Transform* camParent = nullptr;
  int obstacleCtrl = 0;

  void StartGame();
  void GameOver();
  void GeneratObstacles();

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

private:
  void fitView(engine::Camera& camera);
  void hideRows();
};

}  // namespace game
