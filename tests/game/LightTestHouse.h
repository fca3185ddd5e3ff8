#pragma once
// The house for the lamp, settings and gift tests: a pet saved just now (no time away), its
// sleep well below the 80 that hides the light switch, and the advert state fresh.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/LightToggle.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"

namespace lights_test {

class House : public ::testing::Test {
protected:
  House() { resetStatics(); }
  ~House() override { resetStatics(); }

  void startHouse(bool awake = true, float sleep = 50) {
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("isAwake", awake ? 1 : 0);
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    for (const char* need : {"eatValue", "playValue", "wcValue"}) prefs.setFloat(need, 60);
    prefs.setFloat("sleepValue", sleep);
    game.load("MainScene");
    game.run(0.2f, 0.02f);  // past the room manager's reopening of the stored room
  }

  game::RoomManager& room() const { return *game::Managers::Room(); }
  engine::GameObject& object(std::string_view name) {
    engine::GameObject* found = game.world().findAny(name);
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
  }
  bool shown(std::string_view name) { return object(name).activeInHierarchy(); }

  // The pet's state once the frame has applied the last animation start.
  std::string petState() {
    game.step(1);
    return game.animator().currentStateName();
  }
  float mixer(const char* parameter) const {
    float db = 1234;
    game.player().KarakterZvuk->getFloat(parameter, db);
    return db;
  }

  support::HeadlessGame game;

private:
  static void resetStatics() {
    game::Ads::resetStatics();
    game::LightToggle::resetStatics();
    engine::RenderSettings::reset();
    // A test run under another asset root may have cached the lamp's and icons' controllers as missing.
    engine::AnimatorController::clearCache();
  }
};

}  // namespace lights_test
