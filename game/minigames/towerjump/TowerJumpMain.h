#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "game/minigames/MiniGameFrame.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Rigidbody2D;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {

class TowerJumpPlayerScript;

// Tower jump, on the camera: platforms slide in one at a time, each a step higher; a tap
// makes the figure jump, a landing scores and brings the next platform, a bump into a
// platform's side ends the play two seconds later. The camera climbs as the tower grows.
class TowerJumpMain : public MiniGameFrame {
public:
  static constexpr float kStartMinSpeed = 2, kStartMaxSpeed = 3.5f, kSpeedStep = 0.05f;
  static constexpr float kClimbSeconds = 1.4f;
  static constexpr size_t kStillPlatforms = 3;  // the camera climbs from the fourth on
  static constexpr float kBottomBand = 0.1f, kTopBand = 0.85f;
  // The tower keeps this many platforms, made with the scene; a new one past them is the
  // lowest, taken from far below the view (the camera sees about 11). A long play neither
  // allocates nor grows the physics world.
  static constexpr size_t kKeptPlatforms = 24;

  static TowerJumpMain* Instance;
  static engine::Animator* playerAnimator;
  static int32_t score;
  static float minPlatformSpeed, maxPlatformspeed;
  static bool gameOn, canJump, generateMore;
  static void resetStatics();

  // ---- scene values and references
  std::vector<engine::Picture> platformSprites;
  engine::Rigidbody2D* player = nullptr;
  float platformYoffset = 0;
  float upForce = 0;
  std::function<engine::GameObject&(engine::World&)> platformTemplate;
  engine::GameObject* newPlatform = nullptr;
  std::vector<engine::Transform*> platforms;  // the tower, lowest first
  engine::Transform* platformsParent = nullptr;
  engine::Vec3 playerStartPos{}, camStartPos{};
  std::shared_ptr<engine::AudioClip> swich, gameover, kliks, Wrong;
  engine::Text* scoreDisplay = nullptr;
  float botScrLimit = 0, topScrLimit = 0;
  float timer = 2;

  TowerJumpMain() : MiniGameFrame({"TapJumpMiniSound", "DoubleCoinsTowerJump"}) {}

  void StartGame() override;
  void GameOver() override;
  void MusicOnOff() override;
  void GeneratePlatform();
  // After a scoring landing: the figure settles and the score shows.
  void landed();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(TowerJumpMain, MINI_GAME_FRAME_OPERATIONS, ENGINE_OP(GeneratePlatform))

protected:
  int32_t payScore() const override { return score; }
  void updatePlay() override;
  void homeClick() override { playEffect(swich); }

private:
  void jump();
  void climb();
  void cancelPendingGameOver();
  engine::GameObject& nextPlatform();
  void makeSparePlatforms();
  TowerJumpPlayerScript* figure() const;

  std::vector<engine::GameObject*> spare_;  // made, not in the tower
};

}  // namespace game
