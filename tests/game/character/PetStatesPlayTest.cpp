// Every state of the pet's controller played in the real house: every clip event reaches an
// operation that exists on the pet, and nothing along the way is logged as a fault.

#include <set>

#include "../RoomTestHouse.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "game/character/CharacterSoundPlayer.h"

namespace rooms_test {
namespace {

class PetStatesPlay : public RoomHouse {};

TEST_F(PetStatesPlay, EveryClipEventNamesAnOperationOfTheSoundPlayer) {
  startHouse();
  const engine::AnimatorController& controller = *game.animator().controller();
  const auto& ops = room().Character->getComponent<game::CharacterSoundPlayer>()->operations();
  std::set<std::string> unknown;
  size_t events = 0;
  for (const engine::AnimationClip& clip : controller.clips())
    for (const engine::ClipEvent& event : clip.events()) {
      ++events;
      if (!ops.find(event.operation)) unknown.insert(clip.name() + ": " + event.operation);
    }
  EXPECT_EQ(unknown, std::set<std::string>{});
  EXPECT_GT(events, 40u) << "the clips are voiced";
}

TEST_F(PetStatesPlay, EveryStatePlaysThroughWithoutAFaultInTheLog) {
  startHouse();
  engine::Animator& anim = game.animator();
  const auto& layer = anim.controller()->layers()[0];
  for (const engine::AnimatorState& state : layer.states) {
    SCOPED_TRACE(state.name);
    anim.Play("1_Idle");
    game.step(1);
    engine::Log::clear();
    anim.Play(state.name);
    game.step(1);
    EXPECT_EQ(anim.currentStateName(), state.name);
    const engine::AnimationClip* clip = anim.controller()->clipOf(state);
    game.run(std::min(6.f, clip ? clip->length() * 1.2f : 1.f), 0.05f);
    for (const engine::LogLine& line : engine::Log::lines())
      EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
}

}  // namespace
}  // namespace rooms_test
