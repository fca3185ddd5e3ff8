#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/minigames/MiniGameFrame.h"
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

// The number shooter's controller: starts and ends plays, brings in the rows and keeps the
// camera above the climbing ship.
class NumberShooterMain : public MiniGameFrame {
public:
  NumberShooterMain() : MiniGameFrame({"NumberShooterMiniSound", "DoubleCoinsNumber"}) {}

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

  engine::Transform* camera = nullptr;
  PlayerControl* player = nullptr;
  std::vector<ObstaclesManager*> obstacles;  // used in turn
  engine::Transform* bulletDestroyer = nullptr;
  engine::Text* scoreDisplay = nullptr;
  std::shared_ptr<engine::AudioClip> swich, gameover, kliks;
  engine::Vec3 startPos{};
  float camYoffset = 0;
  engine::Transform* camParent = nullptr;
  int obstacleCtrl = 0;

  void StartGame() override;
  void GameOver() override;
  void MusicOnOff() override;
  void GeneratObstacles();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(NumberShooterMain, MINI_GAME_FRAME_OPERATIONS)

protected:
  int32_t payScore() const override { return score; }
  void updatePlay() override;

private:
  void fitView(engine::Camera& camera);
  void hideRows();
};

}  // namespace game
