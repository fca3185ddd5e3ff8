#include "game/minigames/whackamole/WhackAMoleScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/ArcadeParts.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/whackamole/MoleScript.h"
#include "game/minigames/whackamole/WhackAMoleMain.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The garden in scene units: 19.2 × 10.8, seen whole by a camera 5.4 high either side.
constexpr float kCameraHalfHeight = 5.4f;
// Three rows of holes, 3 / 4 / 3, staggered so every hole has room for a thumb.
struct Row {
  float y;
  std::array<float, 4> xs;
  int count;
};
constexpr std::array<Row, 3> kRows{{{1.3f, {-4.6f, 0, 4.6f}, 3},
                                    {-0.9f, {-6.9f, -2.3f, 2.3f, 6.9f}, 4},
                                    {-3.1f, {-4.6f, 0, 4.6f}, 3}}};
// A figure waits this far below its hole, hidden by the mound, and rises to kMoleUpY.
constexpr float kHiddenY = -1.9f;
constexpr float kMoleUpY = 0.15f;
constexpr Vec2 kFigureSize{1.9f, 2.3f};
constexpr Vec2 kHoleSize{2.6f, 0.8f};
constexpr Vec2 kMoundSize{2.9f, 3.3f};
constexpr float kMoundY = -1.62f;
constexpr int kRowOrders = 10;

engine::SpriteRenderer& sprite(engine::World& world, const std::string& name, engine::Transform* parent, Vec3 at,
                               const std::string& picture, Vec2 size, int order) {
  GameObject& object = world.createObject(name, parent);
  object.transform().setLocalPosition(at);
  return addPicture(object, picture, size, order);
}

// A hole: its dark back, the figure that hides in it and the mound of earth in front.
MoleScript& hole(engine::World& world, int index, Vec3 at, int order) {
  GameObject& hole = world.createObject("Hole" + std::to_string(index));
  hole.transform().setPosition(at);
  sprite(world, "HoleBack", &hole.transform(), {0, 0, 0}, "minigames/mole_hole", kHoleSize, order + 1);
  auto& figure = sprite(world, "Figure", &hole.transform(), {0, kHiddenY, 0}, "minigames/mole", kFigureSize, order + 2);
  figure.setColor({0, 0, 0, 0});
  figure.gameObject().addComponent<engine::BoxCollider>(Vec3{kFigureSize.x * 0.9f, kFigureSize.y * 0.95f, 0.5f})
      .setEnabled(false);
  auto& mole = figure.gameObject().addComponent<MoleScript>();
  sprite(world, "Mound", &hole.transform(), {0, kMoundY, 0}, "minigames/mole_mound", kMoundSize, order + 3);
  return mole;
}

// Lives as hearts on the left of the bar, moles hit on the right.
void scoreBar(engine::World& world, GameObject& bar, WhackAMoleMain& game) {
  scenes::uiPicture(world, "LivesHeart", bar.transform(), {-760, 0}, {100, 100}, "minigames/heart");
  game.lifesDisplay = &scenes::uiLabel(world, "lifesDisplay", bar.transform(), {-640, 0}, {140, 120}, "3", 72);
  game.lifesDisplay->setColor(scenes::kHudInk);
  game.lifesDisplay->setBold(true);
  scenes::uiPicture(world, "PointsMole", bar.transform(), {560, 0}, {110, 120}, "minigames/mole");
  game.pointsDisplay = &scenes::uiLabel(world, "pointsDisplay", bar.transform(), {700, 0}, {180, 120}, "0", 72);
  game.pointsDisplay->setColor(scenes::kHudInk);
  game.pointsDisplay->setBold(true);
}

}  // namespace

void buildWhackAMoleScene(engine::World& world) {
  auto& game = world.createObject("WhackAMoleMain").addComponent<WhackAMoleMain>();
  game.moleSprites = {engine::Picture::load("minigames/bomb"), engine::Picture::load("minigames/carrot"),
                      engine::Picture::load("minigames/mole")};
  game.moleUpY = kMoleUpY;
  game.swich = miniGameSound("minigames/mole_hit");
  game.gameover = miniGameSound("minigames/mole_gameover");
  game.kliks = miniGameSound("minigames/mole_start");
  game.Wrong = miniGameSound("minigames/mole_wrong");
  const MiniGameLook look{"Whack-a-Mole", "Tap the moles! Spare the carrots and never touch a bomb.",
                          scenes::paletteColour(0x47803B), true};
  MiniGameMenus menus = buildMiniGameScene(world, game, {look, kCameraHalfHeight, "minigames/music_mole"});
  scoreBar(world, *menus.gameBar, game);

  sprite(world, "Garden", nullptr, {0, 0, 5}, "minigames/mole_garden", {19.2f, 10.8f}, 0);
  int index = 0;
  for (size_t r = 0; r < kRows.size(); ++r)
    for (int c = 0; c < kRows[r].count; ++c)
      game.moles.push_back(&hole(world, index++, {kRows[r].xs[size_t(c)], kRows[r].y, 0}, kRowOrders * int(r + 1)));
  // A hole may bring up any figure: the three are made ready to draw with the garden's first frame.
  for (MoleScript* mole : game.moles)
    if (auto* figure = mole->gameObject().getComponent<engine::SpriteRenderer>())
      figure->setAlternatives({game.moleSprites.begin(), game.moleSprites.end()});
}

}  // namespace game
