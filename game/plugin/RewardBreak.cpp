/*
 * Runs one reward break from its screen to its result. show() builds a canvas that carries the
 * component, stores the reward and length on it and adds the screen; onStart then starts the
 * countdown. The countdown's end and the Close button both lead to finish(), which posts the
 * reward callback only for a full run and then destroys the canvas object.
 */
#include "game/plugin/RewardBreak.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Printable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/plugin/Ads.h"
#include "game/base/UiParts.h"

namespace game {
namespace {

// Above every canvas of the game's scenes.
constexpr int kSortOrder = 1000;
constexpr engine::Color kShade{0.05f, 0.04f, 0.12f, 0.82f};
constexpr engine::Color kTitleColor{0.80f, 0.38f, 0.12f, 1};

}  // namespace

RewardBreak* RewardBreak::show(engine::World& world, std::string rewardName, float seconds) {
  // The object's name serves as the lock: a break counts as showing while the world finds an
  // object called kObjectName. Callers must expect null here.
  if (world.find(kObjectName)) {
    engine::Log::warning("RewardBreak: a break is already showing; '" + rewardName + "' refused");
    return nullptr;
  }
  engine::GameObject& root = scenes::uiCanvas(world, kObjectName, kSortOrder);
  root.getComponent<engine::Canvas>()->setLandscape(engine::Application::orientation() ==
                                                    engine::Orientation::Landscape);
  // Persistent, so a scene change during the break does not take the countdown and its reward
  // away.
  world.setPersistent(root);
  auto& rewardBreak = root.addComponent<RewardBreak>();
  rewardBreak.reward_ = std::move(rewardName);
  // A negative length becomes 0. The countdown then has no steps and finishes at once as watched,
  // so the reward is still posted.
  rewardBreak.seconds_ = std::max(seconds, 0.0f);
  buildScreen(world, root, rewardBreak);
  return &rewardBreak;
}

// A shade over the whole screen takes every press, so the game below waits for the break.
void RewardBreak::buildScreen(engine::World& world, engine::GameObject& root, RewardBreak& rewardBreak) {
  engine::GameObject& shade = scenes::uiElement(world, "RewardBreakShade", root.transform(), {0, 0}, {0, 0});
  // Anchors at opposite corners with a zero size stretch the shade to its parent's full area,
  // whatever the screen's shape.
  shade.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
  shade.addComponent<engine::Image>().setColor(kShade);

  engine::GameObject& card = scenes::uiElement(world, "RewardBreakCard", shade.transform(), {0, 0}, {860, 980});
  card.addComponent<engine::Image>().setSprite("ui/panel");
  scenes::uiLabel(world, "RewardBreakTitle", card.transform(), {0, 340}, {800, 120}, "Reward break", 84)
      .setColor(kTitleColor);
  scenes::uiLabel(world, "RewardBreakNote", card.transform(), {0, 200}, {800, 100}, "Stay to the end for your reward",
                  48);
  // Starts empty; Countdown() writes the number through this pointer, so the label must exist
  // before the routine runs.
  rewardBreak.countdown_ = &scenes::uiLabel(world, "RewardBreakCountdown", card.transform(), {0, 0}, {400, 260}, "", 200);

  engine::GameObject& close = scenes::uiElement(world, "RewardBreakClose", card.transform(), {0, -330}, {620, 160});
  close.addComponent<engine::Image>().setSprite("ui/button");
  close.addComponent<engine::Button>().addClick(rewardBreak, "Close");
  scenes::uiLabel(world, "RewardBreakCloseText", close.transform(), {0, 0}, {620, 160}, "Close, no reward", 56);
}

void RewardBreak::onStart() { startRoutine(Countdown(), "Countdown"); }

void RewardBreak::Close() { finish(false); }

// Whole seconds left, counted in real time so a paused game does not hold the break. A
// fraction of a second is spent first, so the number changes on whole seconds before the end.
engine::Routine RewardBreak::Countdown() {
  // Rounding up makes the first number cover the fraction. For 4.5 seconds whole is 5: "5" stays
  // for 4.5 - 4 = 0.5 seconds, then "4" to "1" stay one second each, 4.5 in total. For 5 seconds
  // the first wait is 5 - 4 = 1.
  const int whole = int(std::ceil(seconds_));
  for (int left = whole; left > 0; --left) {
    countdown_->setText(std::to_string(left));
    co_await engine::wait::real_seconds(left == whole ? seconds_ - float(whole - 1) : 1.0f);
  }
  finish(true);
}

void RewardBreak::finish(bool watched) {
  // The first ending decides: a Close and the countdown's end cannot both take effect, so the
  // reward is posted at most once.
  if (finished_) return;
  finished_ = true;
  if (watched) world().postCallback(Ads::kObjectName, "VideoEndedGood", reward_);
  else engine::Log::info("RewardBreak: closed before its end; no reward for " + engine::quote(reward_));
  world().destroy(gameObject());
}

}  // namespace game
