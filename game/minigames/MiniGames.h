#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/base/MiniGamesPanel.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// The mini-game hub on the living room's console: a press on the console (or the HUD's
// mini-game button) opens the panel of game cards, when the pet is up, awake enough and
// nothing else is open; a pet too sleepy to play shows the sleepy hint instead.
// Whether the panel is open (OpenMiniPanel, OpenMini) lives in MiniGamesPanel, below the
// house's folders that read it.
class MiniGames : public engine::Component, public MiniGamesPanel {
public:
  static constexpr float kSleepyBelow = 10;  // the sleep meter a play needs more than
  static constexpr float kOpenClickVolume = 0.3f;

  // ---- scene references
  engine::GameObject* MiniGamesPanel = nullptr;
  engine::Collider2D* ovaj = nullptr;  // the console's own touch area
  engine::GameObject* Facijalne = nullptr;
  engine::GameObject* Settings = nullptr;
  engine::GameObject* HudCanvas = nullptr;
  engine::GameObject* GiftPan = nullptr;
  std::shared_ptr<engine::AudioClip> Play1;
  engine::AudioSource* _audioSrc = nullptr;
  engine::AudioSource* Macka = nullptr;
  engine::Animator* MiniGame = nullptr;
  engine::GameObject* SleepPotion = nullptr;

  void OpenMiniButton();
  void Close();
  engine::Routine WaithMini(float Time);
  engine::Routine DestroySleep(float Time);

  // The panel may open: nothing else open, the pet awake and not too sleepy.
  bool openingConditions(bool withSettings) const;

  void onStart() override;
  void onPointerDown(const engine::PointerEvent& e) override;

  ENGINE_OPERATIONS(MiniGames, ENGINE_OP(OpenMiniButton), ENGINE_OP(Close))

private:
  void openPanel();
  void storeOpenMini(int32_t value);
  bool tooSleepy() const;
};

}  // namespace game
