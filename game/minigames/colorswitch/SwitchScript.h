#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The switch at the foot of a line. A car that arrives while the switch shows its colour
// scores; one of the other colour costs a life.
class SwitchScript : public engine::Component {
public:
  // The last level of the table has been reached: the play goes on there without end.
  static bool noMoreLevels;
  static void resetStatics() { noMoreLevels = false; }

  bool isOn = false;
  engine::AudioSource* Klik = nullptr;
  std::shared_ptr<engine::AudioClip> good, wrong;
  engine::SpriteRenderer* img = nullptr;
  bool init = false;

  void SwitchColor();
  // Shows the state without flipping (a level's start).
  void show(bool on);
  void onTriggerEnter2D(engine::Collider2D& other) override;

private:
  void takeImage();
};

}  // namespace game
