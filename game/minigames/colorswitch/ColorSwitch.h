#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "game/minigames/MiniGameFrame.h"
#include "game/minigames/colorswitch/LevelCS.h"
#include "game/minigames/colorswitch/Line.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class SwitchScript;

// Color switch's controller: runs the level table, sends cars down the lines and flips every
// switch at once on a tap.
class ColorSwitch : public MiniGameFrame {
public:
  ColorSwitch() : MiniGameFrame({"ColorSwitchMiniSound", "DoubleCoinsSwitch"}) {}

  // Laid out in UI units, 100 to a world unit, as the art is drawn.
  static constexpr float kWorldPerUi = 0.01f;
  static constexpr int32_t kLives = 5;
  static constexpr std::string_view kOnSprite = "minigames/colorswitch/switch_on";
  static constexpr std::string_view kOffSprite = "minigames/colorswitch/switch_off";
  static constexpr std::string_view kCarOnSprite = "minigames/colorswitch/car_on";
  static constexpr std::string_view kCarOffSprite = "minigames/colorswitch/car_off";
  // The renderer shows that picture (pictures are swapped ready-made, never loaded mid-play).
  static bool shows(const engine::SpriteRenderer& renderer, const engine::Picture& picture);

  static ColorSwitch* Instance;
  static float s_moveSpeed;
  static bool gameOn;
  static int32_t level;
  static int32_t noOfLives;
  static int32_t numberOfContacts;
  static int32_t contactsRequired;
  static void resetStatics();

  engine::Picture onSprite, offSprite, carOnSprite, carOffSprite;
  std::vector<LevelCS> levels;
  std::vector<Line> lines;
  std::vector<SwitchScript*> switches;  // switches[i] belongs to lines[i]
  engine::Text* livesDisplay = nullptr;
  engine::Text* scoreDisplay = nullptr;
  engine::AudioSource* Klik = nullptr;
  std::shared_ptr<engine::AudioClip> gameover, kliks, flip;
  int32_t activeLines = 0;
  float topScrLimit = 0;

  void StartGame() override;
  void GameOver() override;
  void LoadLevel(int32_t levelIndex);
  void GenerateMovingObj();
  void RemoveOneLife();
  // After a switch caught a car: the next level when the score reached it, and the score shown.
  void caught();

  void onCreate() override;
  void onDestroy() override;

  ENGINE_OPERATIONS(ColorSwitch, MINI_GAME_FRAME_OPERATIONS, ENGINE_OP(GenerateMovingObj))

protected:
  int32_t payScore() const override { return numberOfContacts; }
  void updatePlay() override;
  void homeClick() override { clickOnKlik(); }

private:
  void clickOnKlik();
  void flipAll();
  void showLives();
  void showScore();
  void hideAllCars();
};

}  // namespace game
