#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/base/IGameManager.h"
#include "game/data/Level.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
class World;
}  // namespace engine

namespace game {

// Experience and the player level. Each level's XP requirement and coin payout come from the
// catalogue's level table; a level-up shows a splash listing what the new level unlocks.
class LevelManager : public engine::Component, public IGameManager {
public:
  // The sprite an icon's "Image" shows.
  using IconPicture = std::string;
  // Builds one icon like UIItem: an object with the children "Text" and "Image".
  using IconFactory = std::function<engine::GameObject&(engine::World&)>;

  ManagerStatus status() const override { return status_; }
  void Startup() override;

  int32_t level() const { return level_; }
  float xp() const { return _xp; }
  float xpToLevelUp() const { return _xpToLevelUp; }

  // The highest level gathers nothing; reaching the requirement levels up once, and XP
  // beyond the requirement is dropped.
  void addXp(float xp);
  // Called by the splash's close control, which hides the splash itself.
  void ExitLevelUpSplash();
  void DisplayLevels();
  engine::Routine ShowEffect(float seconds);

  const std::vector<engine::GameObject*>& destroyOnExit() const { return _destroyOnExit; }

  engine::AudioSource* LevelUpAudio = nullptr;
  std::shared_ptr<engine::AudioClip> LevelMusic;
  engine::Slider* xpSlid = nullptr;
  engine::Text* percentageText = nullptr;
  engine::Text* levelText = nullptr;
  engine::GameObject* levelUpCanvas = nullptr;
  engine::Text* levelUpLevel = nullptr;
  engine::Text* levelUpCoins = nullptr;
  engine::GameObject* ItemsGroupe = nullptr;
  engine::GameObject* UIItem = nullptr;
  IconFactory UIItemFactory;
  IconPicture Tv, Carpet, Wall, Floor, Picture, Fridge, window, Table, Tile, Toilet, Curtain, Lamp, Bedclothes, Bed,
      eyes, glasses, hats, clothes, fur;
  engine::GameObject* LightsLevel = nullptr;

  ENGINE_OPERATIONS(LevelManager, ENGINE_OP(addXp), ENGINE_OP(ExitLevelUpSplash), ENGINE_OP(DisplayLevels))

private:
  void levelUP();
  void addIcon(const Item& item);
  const IconPicture* pictureFor(std::string_view word) const;
  bool atHighestLevel() const { return level_ >= _maxLevel - 1; }
  void requireLevel(int32_t index);
  void showXp();
  void muteCharacter(bool mute);
  void switchTouchColliders(bool on);

  ManagerStatus status_ = ManagerStatus::Shutdown;
  int32_t level_ = 1;
  float _xp = 0;
  float _xpToLevelUp = 0;
  std::vector<Level> _levels;
  int32_t _maxLevel = 0;
  std::vector<engine::GameObject*> _destroyOnExit;
};

}  // namespace game
