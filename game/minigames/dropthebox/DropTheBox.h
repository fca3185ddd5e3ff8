#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Drop the box's controller, on the camera: hangs a box from the swinging rope, drops it on a
// tap, climbs with the tower and glides back down when a box reaches the ground.
class DropTheBox : public engine::Component {
public:
  static constexpr float kClimbSpeed = 1.855f;  // units per second, for one second per drop
  static constexpr float kBoxScale = 0.75f;

  static DropTheBox* Instance;
  static int32_t noOfBoxes;
  static bool gameOn;
  static bool gameOver;
  static void resetStatics();

  engine::AudioSource* Klik = nullptr;
  std::shared_ptr<engine::AudioClip> swich, gameover, kliks, drop;
  std::function<engine::GameObject&(engine::World&)> boxTemplate;
  engine::GameObject* newBox = nullptr;
  std::vector<std::string> boxSprites;
  engine::Transform* rope = nullptr;
  engine::Transform* defaultBoxPosition = nullptr;
  engine::Text* scoreDisplay = nullptr;
  engine::Vec3 startPos{};
  engine::Vec3 ropeStartPos{};
  float botScrLimit = 0;
  float topScrLimit = 0;
  bool moveCamUp = false;
  float timer = 0;
  bool canClick = false;
  bool moveCamDown = false;
  float speed = 0;

  void StartGame();
  void GameOver();
  void AddNewBox();
  void SetGameOn() { gameOn = true; }
  void ActivateMainMenu();

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(DropTheBox, ENGINE_OP(AddNewBox), ENGINE_OP(SetGameOn), ENGINE_OP(ActivateMainMenu))

private:
  void dropOnTap();
  void climb();
  void glideBack();
  void removeTower();
  void destroyHangingBox();
  engine::GameObject& hangNewBox();

  bool playEnded_ = false;  // this play's game over has run
};

}  // namespace game
