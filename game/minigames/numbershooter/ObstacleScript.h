#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

// One numbered block of a row. Each bullet takes one off its number; at 0 the block is gone
// and leaves a gap the ship may fly through, which brings in the next row.
class ObstacleScript : public engine::Component {
public:
  // A row was brought in less than 2 seconds ago: passing a second gap meanwhile brings none.
  static bool generated;
  static void resetStatics() { generated = false; }

  engine::TextLabel* livesDisplay = nullptr;
  int32_t lives = 0;
  engine::SpriteRenderer* img = nullptr;  // enabled while the block stands
  engine::TextLabel* txt = nullptr;
  // Scene values: the picture per two lives left, and where the hit sounds play.
  engine::AudioSource* sounds = nullptr;
  std::shared_ptr<engine::AudioClip> hitClip;
  std::shared_ptr<engine::AudioClip> breakClip;

  void GetDisplay();
  void Init();
  void SetGeneratedToFalse() { generated = false; }

  bool standing() const;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  ENGINE_OPERATIONS(ObstacleScript, ENGINE_OP(SetGeneratedToFalse))

private:
  void hitByBullet(engine::GameObject& bullet);
  void passedByPlayer();
  void showLives();
};

}  // namespace game
