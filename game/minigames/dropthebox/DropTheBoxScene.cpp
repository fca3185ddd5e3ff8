/*
 * Builds the box stacking scene: physics, the controller, menus and camera, then sky and beam on
 * the camera, the ground, and the rope with its hook. The controller gets these as pointers, along
 * with its sounds and a function that makes a fresh box on demand. Sky and beam follow the camera
 * as it climbs, while the ground stays behind and the controller lifts the rope itself. The
 * camera's audio source must exist before the box function, which keeps a reference to it.
 */
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/dropthebox/DropTheBoxScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/ArcadeParts.h"
#include "game/minigames/MiniGameScene.h"
#include "game/minigames/dropthebox/BoxScript.h"
#include "game/minigames/dropthebox/DropTheBox.h"
#include "game/minigames/dropthebox/RopeSwing.h"

namespace game {
namespace {
// Scene values in world units; reasons in docs/minigames.md.
constexpr float kViewHalfHeight = 9.6f;
constexpr const char* kArt = "minigames/dropthebox/";
// A box picture is 2.48 units; at the hanging scale of 0.75 it is 1.86 units tall, one climb.
constexpr float kBoxPicture = 2.48f;
// A hair smaller than the picture; at the hanging scale it is about 1.85 units.
constexpr float kBoxCollider = 2.47f;
constexpr float kRopeTop = 8.4f;
constexpr float kRopeLength = 6.4f;
constexpr float kHookBelowTop = 6.98f;  // the hook, less half a hanging box
constexpr float kGroundY = -8.1f;
// The wood of the boxes, for the menus' titles.
constexpr engine::Color kAccent{138.f / 255, 90.f / 255, 47.f / 255};

std::string art(const char* name) { return std::string(kArt) + name; }

void buildGround(engine::World& world) {
  // BoxScript knows the ground by this name.
  engine::GameObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, kGroundY, 0});
  addPicture(ground, art("ground"), {10.8f, 3.f}, 0);
  // Wide, so a box that falls off the side still lands on it; its top is the grass line.
  auto& box = ground.addComponent<engine::BoxCollider2D>();
  box.setSize({40, 2});
  // The collider's centre is at -8.1 + 0.1 = -8 and half its height is 1, so boxes land at -7.
  box.setOffset({0, 0.1f});
}

engine::Transform& buildRope(engine::World& world) {
  // The rope has no parent, so a dropped box, which is handed to the rope's parent, becomes a top
  // level object. removeTower finds old boxes by that.
  engine::GameObject& rope = world.createObject("Rope");
  rope.transform().setPosition({0, kRopeTop, 0});
  rope.addComponent<RopeSwing>();
  engine::GameObject& strand = world.createObject("RopePicture", &rope.transform());
  // The picture is centred on its position, so half the length down puts its upper end at the
  // pivot.
  strand.transform().setLocalPosition({0, -kRopeLength / 2, 0});
  addPicture(strand, art("rope"), {0.8f, kRopeLength}, 2);
  return rope.transform();
}

// A box: a body, its square collider, a picture drawn per box, and the ground rule.
std::function<engine::GameObject&(engine::World&)> boxTemplate(engine::AudioSource& knock) {
  auto thud = miniGameSound("dropthebox/thud");
  // The sound is loaded once and shared by the boxes. The audio source is held by reference and
  // must outlive this function and the boxes it makes.
  return [&knock, thud](engine::World& world) -> engine::GameObject& {
    engine::GameObject& box = world.createObject("Box");
    addPicture(box, art("box_crate"), {kBoxPicture, kBoxPicture}, 1);
    // This mass lasts for the first box; hangNewBox gives later ones a smaller one. It also draws
    // a new picture over the crate set above.
    box.addComponent<engine::Rigidbody2D>().setMass(1);
    box.addComponent<engine::BoxCollider2D>().setSize({kBoxCollider, kBoxCollider});
    auto& script = box.addComponent<BoxScript>();
    script.knock = &knock;
    script.thud = thud;
    return box;
  };
}

}  // namespace

void buildDropTheBoxScene(engine::World& world) {
  world.system<engine::Physics2D>();
  auto& main = world.createObject("DropTheBox").addComponent<DropTheBox>();
  const MiniGameMenus menus = buildMiniGameScene(
      world, main,
      {{"Drop the Box", "Tap to drop the swinging box. Stack them high, mind the ground!",
        kAccent, false, "minigames/preview_dropthebox"},
       kViewHalfHeight,
       "dropthebox/music"});
  // Dereferenced without a check, so buildMiniGameScene must have run first.
  engine::GameObject& view = *world.findAny("Main Camera");
  engine::GameObject& sky = world.createObject("Sky", &view.transform());
  sky.transform().setLocalPosition({0, 0, 10});
  addPicture(sky, art("sky"), {10.8f, 19.2f}, -10);
  engine::GameObject& beam = world.createObject("Beam", &view.transform());
  // The rope's world position and the beam's place in the view both rise with the climb, so the
  // rope still seems to hang from the beam.
  beam.transform().setLocalPosition({0, kRopeTop + 0.1f, 10});
  addPicture(beam, art("beam"), {6.f, 0.9f}, 3);
  buildGround(world);
  engine::Transform& rope = buildRope(world);
  engine::GameObject& hook = world.createObject("BoxPosition", &rope);
  // A new box is placed at the hook's origin, so this point is the centre of the hanging box.
  hook.transform().setLocalPosition({0, -kHookBelowTop, 0});
  // With the hook set, RopeSwing turns it against the rope and the box stays upright.
  rope.gameObject().getComponent<RopeSwing>()->hook = &hook.transform();

  main.camera = &view.transform();
  main.scoreDisplay = &addBarCounter(world, *menus.gameBar, "Score", "ui/coin", 0);
  main.rope = &rope;
  main.defaultBoxPosition = &hook.transform();
  main.Klik = &view.addComponent<engine::AudioSource>();
  // Klik has to be set by now, as it is dereferenced here.
  main.boxTemplate = boxTemplate(*main.Klik);
  // hangNewBox picks one of these at random for each box.
  main.boxSprites = {art("box_crate"), art("box_present"), art("box_toy"), art("box_parcel")};
  main.kliks = miniGameSound("arcade/start");
  main.gameover = miniGameSound("arcade/gameover");
  main.swich = miniGameSound("arcade/switch");
  main.drop = miniGameSound("dropthebox/drop");
}

}  // namespace game
