/*
 * Builds the colour switch scene: physics, the controller, the shared menus and camera, then the
 * background, the counters, the sprites, the level table and the roads. buildLine makes a road
 * with its gate and a pool of hidden cars, and returns them as a Line. The gate's script comes
 * back through a reference argument, so the controller's lines and switches lists are filled side
 * by side and share an index. Cars and gates are told apart in play by their names and by the
 * sprites loaded here.
 */
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/colorswitch/ColorSwitchScene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/ArcadeParts.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/colorswitch/ColorSwitch.h"
#include "game/minigames/colorswitch/MovingObjectScript.h"
#include "game/minigames/colorswitch/SwitchScript.h"

namespace game {
namespace {
// Scene values in world units; reasons in docs/minigames.md.
constexpr float kViewHalfHeight = 9.6f;
// The roads stand at this height, and the cars run down to local height 0 of their road, so a
// car's local y is its height above this line.
constexpr float kSwitchY = -7.f;
// Lines 0 and 1 in the middle, 2 and 3 outside them: the first levels' roads are centred.
constexpr std::array kLineX{-1.35f, 1.35f, -4.05f, 4.05f};
// Line::SpawnNext takes the cars in turn, so the fifth car sent down a line is the first one
// again.
constexpr int kCarsPerLine = 4;
// The strip is centred 17 / 2 - 0.6 = 7.9 above the road's origin, so it reaches from 0.6 below
// the switch to 16.4 above it.
constexpr float kRoadLength = 17.f;
// The leaf green of the park, for the menus' titles.
constexpr engine::Color kAccent{71.f / 255, 128.f / 255, 59.f / 255};

// The name "Car" must stay: SwitchScript ignores whatever enters its trigger under another name.
// The sprite is a placeholder until SpawnNext draws a colour.
engine::GameObject& buildCar(engine::World& world, engine::Transform& road) {
  engine::GameObject& car = world.createObject("Car", &road);
  addPicture(car, ColorSwitch::kCarOnSprite, {1.3f, 1.9f}, 2);
  addFloatingBox(car, {1.f, 1.6f}, true);
  car.addComponent<MovingObjectScript>();
  // Cars wait hidden. Showing one runs MovingObjectScript::onEnable, which puts it at the top of
  // the road.
  car.setActive(false);
  return car;
}

// The index must lie within kLineX, as it is used unchecked. The clips come by value and are moved
// into the script, so the caller's own pointers stay good for the next line.
Line buildLine(engine::World& world, int index, SwitchScript*& switchOut, std::shared_ptr<engine::AudioClip> good,
               std::shared_ptr<engine::AudioClip> wrong) {
  Line line;
  engine::GameObject& road = world.createObject("Line" + std::to_string(index));
  road.transform().setPosition({kLineX[static_cast<size_t>(index)], kSwitchY, 0});
  engine::GameObject& strip = world.createObject("Road", &road.transform());
  strip.transform().setLocalPosition({0, kRoadLength / 2 - 0.6f, 0});
  addPicture(strip, "minigames/colorswitch/road", {1.5f, kRoadLength}, 0);
  engine::GameObject& gate = world.createObject("Switch", &road.transform());
  addPicture(gate, ColorSwitch::kOnSprite, {2.2f, 2.2f}, 3);
  auto& trigger = gate.addComponent<engine::BoxCollider2D>();
  trigger.setSize({1.2f, 1.2f});
  // As a trigger the gate reports the car to SwitchScript::onTriggerEnter2D instead of blocking
  // it.
  trigger.setTrigger(true);
  auto& script = gate.addComponent<SwitchScript>();
  script.Klik = &gate.addComponent<engine::AudioSource>();
  script.good = std::move(good);
  script.wrong = std::move(wrong);
  switchOut = &script;
  line.line = &road;
  line.colorSwitch = &gate;
  for (int i = 0; i < kCarsPerLine; ++i) line.movingObjects.push_back(&buildCar(world, road.transform()));
  return line;
}

}  // namespace

// The isOn list of a row has one entry per line used. Scores are totals: level two starts at 5 and
// ends at 12, so it lasts seven catches. Speed times spawn rate stays between 640 and 676 UI units
// (450 * 1.5 = 675, 800 * 0.8 = 640), so the cars get faster while their spacing hardly shrinks.
std::vector<LevelCS> colorSwitchLevels() {
  return {
      {2, 5, {true, false}, 450, 1.5f},
      {2, 12, {false, true}, 520, 1.3f},
      {3, 22, {true, false, true}, 560, 1.2f},
      {3, 35, {false, true, false}, 620, 1.05f},
      {4, 50, {true, false, true, false}, 660, 1.f},
      {4, 70, {true, true, false, false}, 720, 0.9f},
      {4, 100, {false, true, true, false}, 800, 0.8f},
  };
}

void buildColorSwitchScene(engine::World& world) {
  world.system<engine::Physics2D>();
  auto& main = world.createObject("ColorSwitch").addComponent<ColorSwitch>();
  const MiniGameMenus menus = buildMiniGameScene(
      world, main,
      {{"Color Switch", "Tap to flip the switches: each car needs its own colour!",
        kAccent, false, "minigames/preview_colorswitch"},
       kViewHalfHeight,
       "colorswitch/music"});
  // The result is dereferenced at once, so the camera must exist by now; this has to stay after
  // buildMiniGameScene.
  engine::GameObject& view = *world.findAny("Main Camera");
  engine::GameObject& park = world.createObject("Background", &view.transform());
  park.transform().setLocalPosition({0, 0, 10});
  // The height is twice kViewHalfHeight. Order -10 keeps the park under the roads (0), the cars
  // (2) and the switches (3).
  addPicture(park, "minigames/colorswitch/background", {10.8f, 19.2f}, -10);

  main.scoreDisplay = &addBarCounter(world, *menus.gameBar, "Score", "ui/coin", -200);
  main.livesDisplay = &addBarCounter(world, *menus.gameBar, "Lives", "minigames/colorswitch/heart", 250);
  // SwitchScript compares what a picture shows with these four sprites to tell on from off.
  main.onSprite = engine::Picture::load(ColorSwitch::kOnSprite);
  main.offSprite = engine::Picture::load(ColorSwitch::kOffSprite);
  main.carOnSprite = engine::Picture::load(ColorSwitch::kCarOnSprite);
  main.carOffSprite = engine::Picture::load(ColorSwitch::kCarOffSprite);
  main.levels = colorSwitchLevels();
  auto good = miniGameSound("colorswitch/good");
  auto wrong = miniGameSound("colorswitch/wrong");
  for (int i = 0; i < static_cast<int>(kLineX.size()); ++i) {
    SwitchScript* gate = nullptr;
    // Both lists grow in the same pass, so switches[i] belongs to lines[i].
    main.lines.push_back(buildLine(world, i, gate, good, wrong));
    main.switches.push_back(gate);
  }
  main.Klik = &view.addComponent<engine::AudioSource>();
  main.kliks = miniGameSound("arcade/start");
  main.gameover = miniGameSound("arcade/gameover");
  main.flip = miniGameSound("colorswitch/flip");
}

}  // namespace game
