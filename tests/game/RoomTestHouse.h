#pragma once
// The house for the room tests, built by the real main-scene builder: a pet saved just now
// (no time away) in a stored room, the plugin recording every call, and the statics the
// rooms share put back before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/minigames/MiniGames.h"
#include "game/needs/WCManager.h"
#include "game/plugin/Ads.h"
#include "game/rooms/RoomManager.h"
#include "support/HeadlessGame.h"

namespace rooms_test {

// What was saved before this run of the app.
struct SavedPet {
  int room = 0;
  float need = 60;  // every need
  float wc = 60;
  bool awake = true;
};

class RoomHouse : public ::testing::Test {
protected:
  RoomHouse() { resetStatics(); }
  ~RoomHouse() override { resetStatics(); }

  // The house after the stored room has reopened (0.1 s after start).
  void startHouse(const SavedPet& pet = {}) {
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("lastLoadedRoom", pet.room);
    prefs.setInt("isAwake", pet.awake ? 1 : 0);
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    for (const char* need : {"eatValue", "playValue", "sleepValue"}) prefs.setFloat(need, pet.need);
    prefs.setFloat("wcValue", pet.wc);
    game::Ads::setBridge(&game.plugin());
    game.load("MainScene");
    game.run(0.2f, 0.02f);
    game.plugin().clear();
  }

  game::RoomManager& room() const { return *game::Managers::Room(); }
  game::WCManager& wc() const { return game.wc(); }
  engine::GameObject& object(std::string_view name) const {
    engine::GameObject* found = game.world().findAny(name);
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
  }
  static bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

  // The room group the player sees; "" when none or more than one is shown.
  std::string shownRoom() const {
    const game::RoomManager& r = room();
    std::string seen;
    for (const engine::GameObject* group : {r.livingRoom, r.Kitchen, r.WC, r.BedRoom, r.Gym, r.Supermarket,
                                            r.PresvlacenjeRoom}) {
      if (!shown(group)) continue;
      if (!seen.empty()) return "";
      seen = group->name();
    }
    return seen;
  }
  engine::Vec3 petPosition() const { return room().Character->transform().position(); }
  engine::Vec3 petScale() const { return room().Character->transform().localScale(); }
  // The pet's state once the frame has applied the last animation start.
  std::string petState() {
    game.step(1);
    return game.animator().currentStateName();
  }
  float voiceDb() const {
    float db = 1234;
    game.player().KarakterZvuk->getFloat("TukVolume", db);
    return db;
  }
  size_t asked(std::string_view method) const { return game.plugin().count(method); }
  engine::Input& input() { return game.world().system<engine::Input>(); }
  void pressBack() {
    input().pressBack();
    game.step(1);
  }

  mutable support::HeadlessGame game;

private:
  static void resetStatics() {
    game::Ads::resetStatics();
    game::MiniGames::resetStatics();
  }
};

}  // namespace rooms_test
