#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/makeup/MakeupBrushRecord.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SminkaSelect;

// The makeup scene's shop: which brushes are owned (per category and index in the store),
// unlocking a brush for coins or a reward break, and the scene's copy of the coin balance.
class SminkanjeManager : public engine::Component {
public:
  static constexpr int kLipstick = 0;
  static constexpr int kEyeShadow = 2;
  static constexpr int kBlush = 3;

  static SminkanjeManager* instance;
  static void resetStatics() { instance = nullptr; }

  // ---- scene data
  std::vector<Karmin> KarminLista;
  std::vector<Senke> SenkaLista;
  std::vector<Rumenilo> RumeniloLista;
  SminkaSelect* sminkaa = nullptr;
  int32_t tmpbroj = 0;
  engine::GameObject* BuyPanel = nullptr;
  engine::Text* CenaTeks = nullptr;
  engine::Text* PareMainText = nullptr;

  int32_t WhatState = kLipstick;
  int32_t KojBroj = 0;
  int32_t MainCoin = 0;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  void CheckStatesKarmin();
  void CheckStatesSenka();
  void CheckStatesRumenilo();
  void Buy(int Broj);
  void BuyForCoins();
  void GledajVideo();
  void BuyForAds();
  void UgasiPanel();
  void AddCoins(int Kolko);
  void GotoMain();

  // The record `KojBroj` of the current category; null when there is none.
  MakeupBrushRecord* selected();

  ENGINE_OPERATIONS(SminkanjeManager, ENGINE_OP(CheckStatesKarmin), ENGINE_OP(CheckStatesSenka),
                    ENGINE_OP(CheckStatesRumenilo), ENGINE_OP(Buy), ENGINE_OP(BuyForCoins), ENGINE_OP(GledajVideo),
                    ENGINE_OP(BuyForAds), ENGINE_OP(UgasiPanel), ENGINE_OP(AddCoins), ENGINE_OP(GotoMain))

private:
  template <class Record>
  void checkStates(std::vector<Record>& list, const char* prefix, int state);
  void unlock(MakeupBrushRecord& record);
  const char* keyPrefix() const;
  void showCoins();
  void spend(int32_t price);
  void showCategoryButtons();
};

}  // namespace game
