/*
 * Assembles the tower jump's world and hands its pieces to the controller. buildTowerJumpScene
 * puts the controller on the camera, fills its fields with pictures, sizes, sounds, the
 * platform-making function and the figure's body, then builds the menus and hangs the score on
 * their bar. The figure's script recognises what it touched by the object names and child order
 * set here, so changing either changes the rules of play.
 */
#include "game/minigames/towerjump/TowerJumpScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/ArcadeParts.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/towerjump/PlatformScript.h"
#include "game/minigames/towerjump/TowerJumpMain.h"
#include "game/minigames/towerjump/TowerJumpPlayerScript.h"
#include "game/base/HudStyle.h"
#include "game/base/UiParts.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Scene units: the camera sees 16 high and 9 wide, so platforms starting 5 or more out are
// off screen. docs/minigames.md gives the reasons for the values.
constexpr float kCameraHalfHeight = 8;
constexpr float kGroundTop = -6;
constexpr Vec2 kPlatformSize{3.6f, 1.4f};
constexpr float kPlatformYoffset = 1.4f;  // one platform's height: the tower stacks up
constexpr float kUpForce = 11;            // with gravity × 2.5, a jump of about 2.5 units
constexpr float kPlayerGravityScale = 2.5f;
constexpr Vec2 kPlayerBox{0.9f, 1.2f};
constexpr Vec2 kPlayerPicture{1.1f, 1.35f};
constexpr float kEdge = 0.2f;  // thickness of a platform's top and side colliders
// Higher orders draw in front: the figure at 10, platforms at 5, the ground at 2 and the sky at
// -10.
constexpr int kPlatformOrder = 5, kPlayerOrder = 10;

// Adds one collider as a child object of its own, because the figure's script tells a landing from
// a bump by the name of the object that was touched.
void edge(engine::World& world, GameObject& platform, const char* name, Vec3 at, Vec2 size) {
  GameObject& child = world.createObject(name, &platform.transform());
  child.transform().setLocalPosition(at);
  child.addComponent<engine::BoxCollider2D>().setSize(size);
}

// A platform: its picture, then its children in the order the figure's rules count them:
// 0 the top "Platform", 1 "Right" (its left end, which meets the figure's right side) and
// 2 "Left" (its right end). The two sides go once the figure stands on it.
GameObject& platform(engine::World& world) {
  GameObject& root = world.createObject("TowerPlatform");
  addPicture(root, "minigames/platform_1", kPlatformSize, kPlatformOrder);
  const float halfW = kPlatformSize.x / 2, halfH = kPlatformSize.y / 2;
  // The centre sits at 0.7 - 0.1 = 0.6, so the strip spans 0.5 to 0.7 and ends flush with the
  // picture's top. At 3.5 wide it stops 0.05 short of each end, leaving the outer faces to the
  // sides.
  edge(world, root, "Platform", {0, halfH - kEdge / 2, 0}, {kPlatformSize.x - 0.1f, kEdge});
  // Each side is 1.4 - 0.4 = 1 high and centred at -0.1, so it spans -0.6 to 0.4. That leaves a
  // gap of 0.1 below the top strip, which helps a landing near the end touch the top and not a
  // side.
  const Vec2 side{kEdge, kPlatformSize.y - 2 * kEdge};
  edge(world, root, "Right", {-halfW + kEdge / 2, -kEdge / 2, 0}, side);
  edge(world, root, "Left", {halfW - kEdge / 2, -kEdge / 2, 0}, side);
  root.addComponent<PlatformScript>();
  return root;
}

engine::Rigidbody2D& figure(engine::World& world) {
  GameObject& player = world.createObject("Player");
  // The centre is half a box above the ground, -6 + 0.6 = -5.4, so the figure starts standing and
  // neither drops nor overlaps.
  player.transform().setPosition({0, kGroundTop + kPlayerBox.y / 2, 0});
  addPicture(player, "minigames/tower_player", kPlayerPicture, kPlayerOrder);
  auto& body = player.addComponent<engine::Rigidbody2D>();
  body.setGravityScale(kPlayerGravityScale);
  // Without this a bump at a platform's side could tip the figure over.
  body.setFreezeRotation(true);
  player.addComponent<engine::BoxCollider2D>().setSize(kPlayerBox);
  player.addComponent<engine::Animator>(engine::AnimatorController::load("anim/tower_player.json"));
  player.addComponent<TowerJumpPlayerScript>();
  return body;
}

void ground(engine::World& world) {
  GameObject& ground = world.createObject("Ground");
  // The box is 2 high, so a centre at -7 puts its upper face exactly at kGroundTop.
  ground.transform().setPosition({0, kGroundTop - 1, 0});
  ground.addComponent<engine::BoxCollider2D>().setSize({12, 2});
  GameObject& grass = world.createObject("GroundPicture", &ground.transform());
  // The picture is 2.4 high and centred at -7.2: its top meets the collider's at -6 and its
  // bottom, -8.4, lies below the view's edge at -8.
  grass.transform().setLocalPosition({0, -0.2f, 0});
  addPicture(grass, "minigames/tower_ground", {12, 2.4f}, 2);
}

void scoreBar(engine::World& world, GameObject& bar, TowerJumpMain& game) {
  scenes::uiPicture(world, "ScoreBlock", bar.transform(), {-90, 0}, {150, 70}, "minigames/platform_2");
  game.scoreDisplay = &scenes::uiLabel(world, "scoreDisplay", bar.transform(), {60, 0}, {200, 120}, "0", 80);
  game.scoreDisplay->setColor(scenes::kHudInk);
  game.scoreDisplay->setBold(true);
}

}  // namespace

void buildTowerJumpScene(engine::World& world) {
  engine::Camera& camera = engine::Camera::createFlatMain(world, kCameraHalfHeight, 10);
  camera.setClipPlanes(0.3f, 100);
  camera.gameObject().setName("TowerJumpMain");  // the controller rides on the camera
  GameObject& sky = world.createObject("Sky", &camera.transform());
  // As a child of the camera the sky follows the climb; 9.2 × 16.4 covers the 9 × 16 view with 0.1
  // to spare on each edge.
  sky.transform().setLocalPosition({0, 0, 15});
  addPicture(sky, "minigames/tower_sky", {9.2f, 16.4f}, -10);

  auto& game = camera.gameObject().addComponent<TowerJumpMain>();
  for (const char* name : {"minigames/platform_1", "minigames/platform_2", "minigames/platform_3",
                           "minigames/platform_4", "minigames/platform_5"})
    game.platformSprites.push_back(engine::Picture::load(name));
  game.platformYoffset = kPlatformYoffset;
  game.upForce = kUpForce;
  // The function itself is stored, not a platform, so the controller can make as many as it needs.
  game.platformTemplate = platform;
  GameObject& parent = world.createObject("Platforms");
  // The parent's centre is at -6.7, half a platform under the ground. A platform one
  // kPlatformYoffset up is centred at -5.3, with its bottom on the ground at -6.
  parent.transform().setPosition({0, kGroundTop - kPlatformSize.y / 2, 0});
  game.platformsParent = &parent.transform();
  ground(world);
  game.player = &figure(world);
  game.swich = miniGameSound("minigames/tower_switch");
  game.gameover = miniGameSound("minigames/tower_gameover");
  game.kliks = miniGameSound("minigames/tower_start");
  game.Wrong = miniGameSound("minigames/tower_jump");
  const MiniGameLook look{"Tower Jump", "Tap to jump onto each sliding block. Its sides knock you off!",
                          scenes::paletteColour(0x33817F), false, "minigames/preview_towerjump"};
  // The score goes in last because its parent, the game bar, only exists once the menus are built.
  MiniGameMenus menus = buildMiniGameScene(world, game, {look, kCameraHalfHeight, "minigames/music_tower", false});
  scoreBar(world, *menus.gameBar, game);
}

}  // namespace game
