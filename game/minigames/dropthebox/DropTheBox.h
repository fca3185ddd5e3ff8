#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/minigames/MiniGameFrame.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Drop the box's controller: hangs a box from the swinging rope, drops it on a tap, climbs with
// the tower and glides the camera back down when a box reaches the ground.
class DropTheBox : public MiniGameFrame {
public:
  DropTheBox() : MiniGameFrame({"DropTheBoxMiniSound", "DoubleCoinsDrop"}) {}

  static constexpr float kClimbSpeed = 1.855f;  // units per second, for one second per drop
  static constexpr float kBoxScale = 0.75f;

  static DropTheBox* Instance;
  static int32_t noOfBoxes;
  static bool gameOn;
  static bool gameOver;
  static void resetStatics();

  engine::Transform* camera = nullptr;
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

  void StartGame() override;
  void GameOver() override;
  void MusicOnOff() override;
  void AddNewBox();
  void SetGameOn() { gameOn = true; }
  void ActivateMainMenu();

  void onCreate() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(DropTheBox, MINI_GAME_FRAME_OPERATIONS, ENGINE_OP(AddNewBox), ENGINE_OP(SetGameOn),
                    ENGINE_OP(ActivateMainMenu))

protected:
  int32_t payScore() const override { return noOfBoxes; }
  void updatePlay() override;
  void homeClick() override { clickOnKlik(); }

private:
  void clickOnKlik();
  void dropOnTap();
  void climb();
  void glideBack();
  void removeTower();
  void destroyHangingBox();
  engine::GameObject& hangNewBox();

  bool playEnded_ = false;  // this play's game over has run
};

}  // namespace game
