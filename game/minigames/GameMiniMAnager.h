#pragma once
#include "engine/core/Component.h"

namespace game {

// The play buttons of the mini-game panel: each saves the pet and the room and loads its game.
class GameMiniMAnager : public engine::Component {
public:
  static constexpr float kLoadDelaySeconds = 0.2f;
  // Build indexes of the games' scenes.
  static constexpr int kColorSwitchScene = 2;
  static constexpr int kNumberShooterScene = 3;
  static constexpr int kDropTheBoxScene = 4;
  static constexpr int kTowerJumpScene = 5;
  static constexpr int kWhackAMoleScene = 6;

  void OpenColor();
  void Numbershoter();
  void Dropbox();
  void towerjump();
  void Mole();

  ENGINE_OPERATIONS(GameMiniMAnager, ENGINE_OP(OpenColor), ENGINE_OP(Numbershoter), ENGINE_OP(Dropbox),
                    ENGINE_OP(towerjump), ENGINE_OP(Mole))

private:
  // Waith1 ... Waith5 differ only in the scene they load (and Waith3's log of the meters).
  engine::Routine Waith(int scene, bool logMeters);
};

}  // namespace game
