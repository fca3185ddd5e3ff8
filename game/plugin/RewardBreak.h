#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

// The desktop's stand-in for a rewarded video: a screen over everything that counts a few
// seconds of real time down, with a Skip button. The reward is paid when the count ends and
// also when the player skips, since there is no advert to sit through.
class RewardBreak : public engine::Component {
public:
  static constexpr const char* kObjectName = "RewardBreak";
  static constexpr float kDefaultSeconds = 5;

  // Shows the break for the reward. While one is showing, a further request is refused
  // with a log line and pays nothing.
  static RewardBreak* show(engine::World& world, std::string rewardName, float seconds = kDefaultSeconds);

  const std::string& rewardName() const { return reward_; }
  // Ends the break early; the reward is still paid.
  void Skip();

  void onStart() override;

  ENGINE_OPERATIONS(RewardBreak, ENGINE_OP(Skip))

private:
  static void buildScreen(engine::World& world, engine::GameObject& root, RewardBreak& rewardBreak);
  engine::Routine Countdown();
  void finish();

  std::string reward_;
  float seconds_ = kDefaultSeconds;
  engine::Text* countdown_ = nullptr;
  bool finished_ = false;
};

}  // namespace game
