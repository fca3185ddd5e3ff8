/*
 * Assembles the number shooter's scene from nothing: the ship with its pool of bullets, the menus
 * and play camera, the sky and bullet remover that ride on that camera, and three rows of blocks.
 * Components are wired here by plain pointers, so the controller reaches the ship and rows, and
 * blocks and bullets reach their sounds, without searching. Only the camera is looked up by name.
 * Object names matter at play time as well, since the blocks tell a bullet from the ship by them.
 */
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/numbershooter/NumberShooterScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/minigames/ArcadeParts.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/numbershooter/BulletDestroyer.h"
#include "game/minigames/numbershooter/BulletScript.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/ObstacleScript.h"
#include "game/minigames/numbershooter/ObstaclesManager.h"
#include "game/minigames/numbershooter/PlayerControl.h"
#include "game/minigames/numbershooter/ShooterArt.h"

namespace game {
namespace {
// Scene values, in world units (100 UI units each); reasons in docs/minigames.md.
constexpr float kViewHalfHeight = 9.6f;   // the 1080 x 1920 reference screen, one pixel per UI unit
constexpr float kShipStartY = -6.f;       // low on the screen: rows come in from the top
constexpr int kRows = 3;
constexpr int kBlocksPerRow = 5;
// Five blocks get 208 UI units each; a block is 200 wide, so 8 units stay free between neighbours.
constexpr float kRowWidth = 1040;         // UI units: five blocks across the narrowest phone view
constexpr float kBlockSize = 2.f;
// At one shot per 0.3 s the first bullet's turn comes again after 12 x 0.3 = 3.6 s, later than the
// 3 s flight, so no bullet is called back while still in view.
constexpr int kBullets = 12;              // 0.3 s apart, about 3 s to leave the view
constexpr float kDestroyerHeight = 10.6f; // above the view when no phone shape matches
// The palette's ink, dark on every block colour.
constexpr engine::Color kNumberInk{46.f / 255, 30.f / 255, 42.f / 255};
// The lavender of the night sky, for the menus' titles.
constexpr engine::Color kAccent{108.f / 255, 90.f / 255, 165.f / 255};

// The names "Player" and "Bullet" are what ObstacleScript compares on a touch; renaming either
// object would make blocks ignore it.
PlayerControl& buildShip(engine::World& world) {
  engine::GameObject& ship = world.createObject("Player");
  ship.transform().setPosition({0, kShipStartY, 0});
  addPicture(ship, ShooterArt::ship, {1.6f, 2.2f}, 3);
  addFloatingBox(ship, {0.9f, 1.6f}, false);
  auto& control = ship.addComponent<PlayerControl>();
  auto& gun = ship.addComponent<engine::AudioSource>();
  auto shot = miniGameSound("numbershooter/shot");
  for (int i = 0; i < kBullets; ++i) {
    // Bullets are made without a parent, so steering the ship does not drag along shots already in
    // the air.
    engine::GameObject& bullet = world.createObject("Bullet");
    addPicture(bullet, ShooterArt::bullet, {0.44f, 0.72f}, 2);
    addFloatingBox(bullet, {0.3f, 0.6f}, true);
    auto& script = bullet.addComponent<BulletScript>();
    script.audio = &gun;
    script.click = shot;
    // The order of this list is the firing order.
    control.bullets.push_back(&script);
  }
  return control;
}

// The row gets no position here, nor do its blocks: ObstaclesManager::Init spreads the blocks and
// sets the row's height each time it is brought in.
ObstaclesManager& buildRow(engine::World& world, int index) {
  engine::GameObject& row = world.createObject("Row" + std::to_string(index));
  auto& manager = row.addComponent<ObstaclesManager>();
  manager.rowWidth = kRowWidth;
  // One audio source on the row serves its five blocks.
  auto& sounds = row.addComponent<engine::AudioSource>();
  auto hit = miniGameSound("numbershooter/hit");
  auto broken = miniGameSound("numbershooter/break");
  for (int i = 0; i < kBlocksPerRow; ++i) {
    engine::GameObject& block = world.createObject("Block", &row.transform());
    // Picture 1 only stands in until Init draws the block's number; its width still counts, as
    // GetDisplay takes the touch area from it.
    addPicture(block, ShooterArt::blockFor(1), {kBlockSize, kBlockSize}, 1);
    auto& box = block.addComponent<engine::BoxCollider2D>();
    box.setTrigger(true);
    auto& script = block.addComponent<ObstacleScript>();
    script.sounds = &sounds;
    script.hitClip = hit;
    script.breakClip = broken;
    // The number has to stay the block's first child, because GetDisplay looks for the label there
    // and nowhere else.
    engine::GameObject& number = world.createObject("Number", &block.transform());
    auto& label = number.addComponent<engine::TextLabel>();
    label.setCharacterSize(0.9f);
    label.setBold(true);
    label.setColor(kNumberInk);
    label.setSortingOrder(2);
    manager.obstacles.push_back(&script);
  }
  return manager;
}

}  // namespace

void buildNumberShooterScene(engine::World& world) {
  world.system<engine::Physics2D>();
  // The ship first: it moves before the controller puts the camera above it in the same frame.
  PlayerControl& ship = buildShip(world);
  auto& main = world.createObject("NumberShooterMain").addComponent<NumberShooterMain>();
  const MiniGameMenus menus = buildMiniGameScene(
      world, main,
      {{"Number Shooter", "Hold a finger down to steer and shoot, then fly through the gaps!",
        kAccent, false, "minigames/preview_numbershooter"},
       kViewHalfHeight,
       "numbershooter/music"});
  // The result is dereferenced unchecked, so the menus and camera must be built before this point.
  engine::GameObject& view = *world.findAny("Main Camera");
  engine::GameObject& sky = world.createObject("Background", &view.transform());
  sky.transform().setLocalPosition({0, 0, 10});
  // 10.8 x 19.2 world units is the 1080 x 1920 reference screen, and being the camera's child the
  // sky follows the climb.
  addPicture(sky, ShooterArt::background, {10.8f, 19.2f}, -10);
  engine::GameObject& destroyer = world.createObject("BulletDestroyer", &view.transform());
  destroyer.transform().setLocalPosition({0, kDestroyerHeight, 10});
  destroyer.addComponent<engine::BoxCollider2D>().setTrigger(true);
  // The box is 1 high and centred at 10.6, so its lower edge is at 10.1, half a unit above the 9.6
  // view edge.
  destroyer.getComponent<engine::BoxCollider2D>()->setSize({30, 1});
  destroyer.addComponent<BulletDestroyer>();

  main.camera = &view.transform();
  main.scoreDisplay = &addBarCounter(world, *menus.gameBar, "Score", "ui/coin", 0);
  main.player = &ship;
  main.bulletDestroyer = &destroyer.transform();
  for (int i = 0; i < kRows; ++i) main.obstacles.push_back(&buildRow(world, i));
  main.kliks = miniGameSound("arcade/start");
  main.gameover = miniGameSound("arcade/gameover");
  main.swich = miniGameSound("arcade/switch");
}

}  // namespace game
