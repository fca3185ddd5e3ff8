// Nothing the player can press or the pet's animations can fire does silently nothing: the real
// house is built, and every operation it sends by name (button clicks, animation events,
// operations the house's code sends or invokes by a literal name) must reach a component that
// has it,
// unless NotBuiltYet.h names the issue that brings it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "NotBuiltYet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "support/HeadlessGame.h"

namespace {

using Silent = std::map<std::string, std::set<std::string>>;  // operation -> where it is sent from

bool answers(const engine::GameObject& object, const std::string& operation) {
  for (const auto& component : object.components())
    if (component->operations().find(operation)) return true;
  return false;
}

void checkButtons(const engine::World& world, Silent& silent) {
  for (const auto& object : world.objects())
    for (const engine::Button* button : object->getComponents<engine::Button>())
      for (const engine::Button::NamedClick& click : button->namedClicks()) {
        const bool heard = click.component ? click.component->operations().find(click.operation) != nullptr
                                           : answers(*click.object, click.operation);
        if (!heard) silent[click.operation].insert("button " + object->name());
      }
}

// A clip event calls the operation on the animator's own object.
void checkAnimationEvents(const engine::World& world, Silent& silent) {
  for (const auto& object : world.objects())
    for (const engine::Animator* animator : object->getComponents<engine::Animator>()) {
      if (!animator->controller()) continue;
      for (const engine::AnimationClip& clip : animator->controller()->clips())
        for (const engine::ClipEvent& event : clip.events())
          if (!answers(*object, event.operation)) silent[event.operation].insert("animation event on " + object->name());
    }
}

// Every operation name the house's code sends, calls later or repeats by literal must be one
// that some component of the house has. The mini-games' own folders send inside their scenes.
void checkMessagesInTheCode(const engine::World& world, Silent& silent) {
  std::set<std::string> known;
  for (const auto& object : world.objects())
    for (const auto& component : object->components())
      for (const engine::Operation& operation : component->operations().all()) known.insert(std::string(operation.name));
  const std::regex byName(R"((?:sendMessage|invoke|invokeRepeating)\("([A-Za-z_0-9]+)\")");
  const std::filesystem::path game = std::filesystem::path(PC_SOURCE_DIR) / "game";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
    if (entry.path().extension() != ".cpp" || *std::filesystem::relative(entry.path(), game).begin() == "minigames")
      continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = text.str();
    for (auto it = std::sregex_iterator(code.begin(), code.end(), byName); it != std::sregex_iterator(); ++it)
      if (!known.count((*it)[1])) silent[(*it)[1]].insert(entry.path().filename().string());
  }
}

}  // namespace

TEST(SilentButtons, EveryOperationTheHouseSendsByNameHasAReceiverOrItsIssueListed) {
  support::HeadlessGame game;
  game.load("MainScene");
  game.step(2);
  Silent silent;
  checkButtons(game.world(), silent);
  checkAnimationEvents(game.world(), silent);
  checkMessagesInTheCode(game.world(), silent);

  for (const silent_test::NotBuiltYet& entry : silent_test::kNotBuiltYet) {
    const auto found = silent.find(std::string(entry.operation));
    EXPECT_NE(found, silent.end()) << entry.operation << " now has a receiver (" << entry.comesWith
                                   << "): delete its line from tests/game/NotBuiltYet.h";
    if (found != silent.end()) silent.erase(found);
  }
  for (const auto& [operation, senders] : silent) {
    std::string from;
    for (const std::string& sender : senders) from += (from.empty() ? "" : ", ") + sender;
    ADD_FAILURE() << operation << " reaches no component (sent by " << from
                  << "); build its receiver, or list it with its issue in tests/game/NotBuiltYet.h";
  }
}
