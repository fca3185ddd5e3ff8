#pragma once
// The house for the care tests (shop, feeding, washing, brushing), built by the real main-scene
// builder on the game's own assets, optionally with a catalogue of the test's choosing: a pet
// saved just now in a stored room, with stored needs and coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/base/Managers.h"
#include "game/core/PlayerManager.h"
#include "game/data/CoinManager.h"
#include "game/needs/EatManager.h"
#include "game/rooms/RoomManager.h"
#include "tests/game/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace care_test {

struct SavedPet {
  int room = 1;  // the kitchen
  float eat = 60, play = 60, sleep = 60, wc = 60;
  int coins = 100;
  // High enough that the XP of a test's care never reaches a level-up splash.
  int level = 15;
  bool awake = true;
};

class CareHouse : public ::testing::Test {
protected:
  // The game's assets with the test's catalogue in place of Items.json.
  void useCatalogue(const std::filesystem::path& items) {
    for (const auto& entry : std::filesystem::directory_iterator(PC_ASSETS_DIR))
      if (entry.path().filename() != "Items.json")
        std::filesystem::create_directory_symlink(entry.path(), assets_.path() / entry.path().filename());
    assets_.copyFrom(items, "Items.json");
    customAssets_ = true;
  }

  // The house after the stored room has reopened (0.1 s after start).
  void startHouse(const SavedPet& pet = {}) {
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("lastLoadedRoom", pet.room);
    prefs.setInt("isAwake", pet.awake ? 1 : 0);
    prefs.setInt("coins", pet.coins);
    prefs.setInt("level", pet.level);
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    prefs.setFloat("eatValue", pet.eat);
    prefs.setFloat("playValue", pet.play);
    prefs.setFloat("sleepValue", pet.sleep);
    prefs.setFloat("wcValue", pet.wc);
    engine::Resources::setAssetRoot(customAssets_ ? assets_.path() : std::filesystem::path(PC_ASSETS_DIR));
    engine::Log::setEcho(false);
    game.load("MainScene");
    game.run(0.2f, 0.02f);
  }

  game::RoomManager& room() const { return *game::Managers::Room(); }
  game::CoinManager& coins() const { return *game::Managers::Coin(); }
  engine::GameObject& object(std::string_view name) const {
    engine::GameObject* found = game.world().findAny(name);
    if (!found) throw std::runtime_error("no object " + std::string(name));
    return *found;
  }
  static bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool pictured(const engine::GameObject& object) {
    const auto* picture = object.getComponent<engine::SpriteRenderer>();
    return picture && picture->enabled();
  }
  // The identifier a picture shows: "Textures/food/fruits/food-fruits-1-Apple" -> "food-fruits-1-Apple".
  static std::string pictureId(const engine::GameObject& object) {
    const std::string& name = object.getComponent<engine::SpriteRenderer>()->spriteName();
    return name.substr(name.rfind('/') + 1);
  }
  // The pet's state once the frame has applied the last animation start.
  std::string petState() {
    game.step(1);
    return game.animator().currentStateName();
  }
  static std::string clipOf(const engine::AudioSource* source) {
    return source && source->clip() ? source->clip()->name() : "";
  }

  // Pointer on a world object (its position through the main camera) or a screen point.
  engine::Vec2 screenOf(const engine::GameObject& o) const {
    const engine::Vec3 p = engine::Camera::main(game.world())->worldToScreenPoint(o.transform().position());
    return {p.x, p.y};
  }
  engine::Vec2 screenOf(engine::Vec3 world) const {
    const engine::Vec3 p = engine::Camera::main(game.world())->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  void press(std::string_view name) {
    game.harness().press(screenOf(object(name)));
    game.step(1);
  }
  void tapObject(std::string_view name) {
    press(name);
    release();
  }
  // Drags in `frames` even steps to the point, a frame each.
  void dragTo(engine::Vec2 to, int frames = 5) {
    const engine::Vec2 from = game.world().system<engine::Input>().position();
    for (int i = 1; i <= frames; ++i) {
      game.harness().dragTo(from + (to - from) * (float(i) / float(frames)));
      game.step(1);
    }
  }
  void release() {
    game.harness().release();
    game.step(1);
  }

  mutable support::HeadlessGame game;

private:
  support::TempDir assets_;
  bool customAssets_ = false;
};

}  // namespace care_test
