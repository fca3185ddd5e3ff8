#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/base/ArrangementView.h"
#include "game/base/IGameManager.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Collider2D;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class InstantiateItems;

// Furnishes the house: arrangement mode with its item panel (browse a slot's category, buy
// by coins and level, select what is owned), puts every slot back to its selection when the
// mode ends, closes the mode when the app loses focus, and offers the sleeping pet a quick
// rest for a reward break.
class ArrangementManager : public engine::Component, public IGameManager, public ArrangementView {
public:
  // ---- scene data (the entry button, the speed-up panels, the light switch and the mode flag
  // are the ArrangementView's)
  engine::GameObject* SettingsPanel = nullptr;
  std::shared_ptr<engine::AudioClip> Select;
  engine::AudioSource* Global = nullptr;
  std::shared_ptr<engine::AudioClip> ImaPare;
  std::shared_ptr<engine::AudioClip> NemaPare;
  std::shared_ptr<engine::AudioClip> Next;
  std::shared_ptr<engine::AudioClip> Panel;
  engine::GameObject* Beloafter = nullptr;
  // 1 after a purchase; the next exit from the mode then plays the pet's reaction once.
  float Buyed = 0;
  engine::BoxCollider* sapunn = nullptr;
  engine::Text* itemTitle = nullptr;
  engine::Text* itemUnlockLevelText = nullptr;
  engine::Text* itemPriceText = nullptr;
  engine::GameObject* buyButton = nullptr;
  engine::GameObject* selectButton = nullptr;
  engine::GameObject* levelUnlockDisplay = nullptr;
  engine::GameObject* lockImage = nullptr;
  engine::GameObject* arrangementPanel = nullptr;
  engine::GameObject* enterArrangementButton = nullptr;
  engine::Collider2D* consolegame = nullptr;
  engine::GameObject* exitArrangementButton = nullptr;
  engine::GameObject* playerUI = nullptr;
  engine::GameObject* shower = nullptr;
  engine::GameObject* foodCanvas = nullptr;
  engine::GameObject* EnterWardrobeMode = nullptr;
  engine::GameObject* Open = nullptr;
  engine::GameObject* Sapun = nullptr;
  engine::GameObject* FoodKontejer = nullptr;
  engine::Animator* ArangmentIcon = nullptr;
  engine::GameObject* Guitar = nullptr;
  engine::GameObject* MiniGames = nullptr;
  engine::GameObject* PushRecord = nullptr;

  InstantiateItems* _lastInstanciateItemsUsed = nullptr;
  engine::GameObject* _houseArrangementCanvas = nullptr;
  int32_t _itemUnlockLevel = 0;
  int32_t _itemPrice = 0;

  ManagerStatus status() const override { return status_; }
  void Startup() override;

  void ArrangementMode(bool isActive);
  void EnterArangment();
  engine::Routine IconClick(float Time);
  void SetDisplayText(const std::string& _title, int32_t _price, int32_t _unlockLevel);
  void CallNextItem();
  void CallPreviousItem();
  void NextItem_func();
  void BuyItem();
  void SelectItem();
  void VracajNormalno();

  // ---- the sleep speed-up offer
  void SpeedUp();
  void SpeedUpexit();
  void ShowVideospeed();
  void Collect();
  void ClickCollect();
  engine::Routine izbaciPanel();
  engine::Routine Belo();

  void onFocus(bool focused) override;

  ENGINE_OPERATIONS(ArrangementManager, ENGINE_OP(ArrangementMode), ENGINE_OP(EnterArangment),
                    ENGINE_OP(CallNextItem), ENGINE_OP(CallPreviousItem), ENGINE_OP(NextItem_func),
                    ENGINE_OP(BuyItem), ENGINE_OP(SelectItem), ENGINE_OP(VracajNormalno), ENGINE_OP(SpeedUp),
                    ENGINE_OP(SpeedUpexit), ENGINE_OP(ShowVideospeed), ENGINE_OP(Collect), ENGINE_OP(ClickCollect))

private:
  void play(const std::shared_ptr<engine::AudioClip>& clip);
  void showModeControls(bool isActive);
  void hideLivingRoomControls();
  void restoreShownRoom();
  void reactToPurchase();
  void regainFocus();
  void loseFocus();

  ManagerStatus status_ = ManagerStatus::Shutdown;
};

}  // namespace game
