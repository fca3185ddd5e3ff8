#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

// The desktop's stand-in for a rewarded video: a screen over everything that counts a few
// seconds of real time down. Like a video network's advert, it pays only when it has run to its
// end; its Close button ends it early and the player is told that this earns nothing.
class RewardBreak : public engine::Component {
public:
  static constexpr const char* kObjectName = "RewardBreak";
  static constexpr float kDefaultSeconds = 5;

  // Shows the break for the reward. While one is showing, a further request is refused
  // with a log line and pays nothing.
  static RewardBreak* show(engine::World& world, std::string rewardName, float seconds = kDefaultSeconds);

  const std::string& rewardName() const { return reward_; }
  // Ends the break early: no reward.
  void Close();

  void onStart() override;

  ENGINE_OPERATIONS(RewardBreak, ENGINE_OP(Close))

private:
  static void buildScreen(engine::World& world, engine::GameObject& root, RewardBreak& rewardBreak);
  engine::Routine Countdown();
  void finish(bool watched);

  std::string reward_;
  float seconds_ = kDefaultSeconds;
  engine::Text* countdown_ = nullptr;
  bool finished_ = false;
};

}  // namespace game
