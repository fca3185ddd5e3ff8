#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/base/WardrobeView.h"
#include "game/data/Item.h"

namespace engine {
class Animator;
class GameObject;
struct Material;
}  // namespace engine

namespace game {

// Dresses the pet: switches the wardrobe mode on and off, puts every wardrobe slot back to
// its selection (and stores it) when the mode ends, and cycles the eyes, which are free.
class WardrobeMenager : public engine::Component, public IGameManager, public WardrobeView {
public:
  // ---- scene data
  engine::GameObject* WardrobeCanvas = nullptr;
  engine::GameObject* ExitWardrobeMode = nullptr;
  engine::GameObject* PlayerUI = nullptr;
  engine::GameObject* EnterArrangementMode = nullptr;
  engine::GameObject* EnterWardrobeMode = nullptr;
  engine::GameObject* MiniGames = nullptr;
  engine::GameObject* Guitar = nullptr;
  engine::GameObject* ArrangementPanel = nullptr;
  engine::Animator* WarderobeAnim = nullptr;
  std::shared_ptr<engine::Material> leftEye;
  std::shared_ptr<engine::Material> rightEye;

  const ItemList* _eyesList = nullptr;
  int32_t _eyesCNT = -1;
  int32_t _eyesCNTMax = 0;

  ManagerStatus status() const override { return status_; }
  void Startup() override;

  void EnterWardrobe();
  engine::Routine Waith1(float Time);
  void WardrobeMode(bool isActive);
  void CicleEyes();
  void VracajNormalno();

  ENGINE_OPERATIONS(WardrobeMenager, ENGINE_OP(EnterWardrobe), ENGINE_OP(WardrobeMode), ENGINE_OP(CicleEyes),
                    ENGINE_OP(VracajNormalno))

private:
  void showSelectionAndStore();

  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
