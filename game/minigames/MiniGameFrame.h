#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// What tells one game's frame from another's.
struct MiniGameSettings {
  const char* soundKey;   // stored 1 = sound off, 0 = on
  const char* videoName;  // the rewarded video that doubles a payout
};

// The part every mini-game controller shares: the three menus, the stored sound switch, the
// back key, the payout of a play's score in coins (once per play), its doubling by a rewarded
// video, and the way home. A game derives from it, sets the fields from its scene builder,
// implements StartGame, GameOver and payScore, and does its own per-frame work in updatePlay.
// docs/minigames.md describes the contract.
class MiniGameFrame : public engine::Component {
public:
  static constexpr int kHomeScene = 1;

  // ---- scene references, set by the game's builder
  engine::GameObject* startMenu = nullptr;
  engine::GameObject* gameMenu = nullptr;
  engine::GameObject* gameOverMenu = nullptr;
  engine::GameObject* watchVideoButton = nullptr;
  engine::Text* gameOverScoreDisplay = nullptr;
  // Plays the music loop, and in most games every effect too (replacing the music).
  engine::AudioSource* asrc = nullptr;
  engine::Image* musicImage = nullptr;
  // The game-over menu's own sound button shows the same picture.
  engine::Image* gameOverMusicImage = nullptr;
  std::string musicOnSprite;
  std::string musicOffSprite;
  // Shown while the sound is on.
  engine::GameObject* paligasi = nullptr;

  // ---- the common operations (buttons, the back key and the advert bridge call them)
  virtual void StartGame() = 0;
  virtual void GameOver() = 0;
  void GoHome();
  virtual void MusicOnOff();
  void WatchVideo();
  void RewardPlayer();

  const MiniGameSettings& settings() const { return settings_; }
  // The stored switch: true unless the game's key holds 1.
  bool soundOn() const;
  bool playRunning() const { return playing_; }
  // The coins the last game over paid (before any doubling).
  int32_t lastPayout() const { return paid_; }

protected:
  explicit MiniGameFrame(MiniGameSettings settings) : settings_(settings) {}

  // ---- what a game adds
  // The score a game over pays.
  virtual int32_t payScore() const = 0;
  // The game's own work each frame; the back key is handled right after it.
  virtual void updatePlay() {}
  // A click after GoHome, for the games that have one.
  virtual void homeClick() {}

  // ---- the frame's steps, for the games to call
  // The switch as stored: music on, or asrc stopped and muted.
  void setUpSound();
  // Start menu shown, the other two hidden.
  void showStartMenu();
  // A new play: in-game menu shown, the others hidden, and the next game over pays again.
  void beginPlay();
  // The game-over step: pays payScore() once per play, shows the game-over menu with the score
  // and the watch-video button when a video is ready. The in-game menu stays as it is.
  void payOut();
  // An effect on asrc: clip, volume 1, start (it takes the music's place).
  void playEffect(const std::shared_ptr<engine::AudioClip>& clip);

private:
  void onUpdate() final;
  void handleBackKey();
  void showSwitch(bool on);

  MiniGameSettings settings_;
  int32_t paid_ = 0;
  bool playing_ = false;  // a play began and has not been paid yet
  bool payable_ = false;  // the last payout may still be doubled
};

}  // namespace game

// The common operations, for each game's ENGINE_OPERATIONS line.
#define MINI_GAME_FRAME_OPERATIONS                                                                    \
  ENGINE_OP(StartGame), ENGINE_OP(GameOver), ENGINE_OP(GoHome), ENGINE_OP(MusicOnOff), ENGINE_OP(WatchVideo), \
      ENGINE_OP(RewardPlayer)
