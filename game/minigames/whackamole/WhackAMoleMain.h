#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "game/minigames/MiniGameFrame.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace game {

class MoleScript;

// Whack-a-mole: every 5 s two or three figures rise from the holes; a tapped mole scores, a
// tapped carrot costs a life, a tapped bomb ends the play, and a mole left alone costs a life.
// Three lives a play; the figures grow faster as the play goes on.
class WhackAMoleMain : public MiniGameFrame {
public:
  static constexpr int kBomb = 0, kCarrot = 1, kMole = 2;
  static constexpr int kLives = 3;
  static constexpr float kFirstRise = 1, kRisePeriod = 5;
  static constexpr float kTapReach = 100;

  static WhackAMoleMain* Instance;
  static bool gameOn;
  static int32_t lifes;
  static int32_t totalPoints;
  static void resetStatics();

  // ---- scene values and references
  // Bomb, carrot, mole: loaded once, so a figure rising loads nothing.
  std::array<engine::Picture, 3> moleSprites;
  std::vector<MoleScript*> moles;
  float moleUpY = 0;
  engine::Text* lifesDisplay = nullptr;
  engine::Text* pointsDisplay = nullptr;
  std::shared_ptr<engine::AudioClip> swich, gameover, kliks, Wrong;

  int32_t noOfMolesToAcvt = 0;
  int32_t loopCtrl = 0;
  float minSpeed = 1, maxSpeed = 1.5f;
  float minLife = 0.5f, maxLife = 2.5f;

  WhackAMoleMain() : MiniGameFrame({"MoleMiniSound", "DoubleCoinsWhackMole"}) {}

  void StartGame() override;
  void GameOver() override;
  void MusicOnOff() override;
  void GenerateMoles();
  void ReduceLife();
  void IncreaseSpeed();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(WhackAMoleMain, MINI_GAME_FRAME_OPERATIONS, ENGINE_OP(GenerateMoles), ENGINE_OP(ReduceLife),
                    ENGINE_OP(IncreaseSpeed))

protected:
  int32_t payScore() const override { return totalPoints; }
  void updatePlay() override;
  void homeClick() override { playEffect(swich); }

private:
  void tap(MoleScript& figure);
  void showLives();
};

}  // namespace game
