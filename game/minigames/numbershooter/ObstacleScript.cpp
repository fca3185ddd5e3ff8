/*
 * Runs one block from its new number to the gap it leaves. GetDisplay finds the picture and label
 * once, then Init draws a number for every return of the row. Touches arrive in onTriggerEnter2D:
 * a bullet lowers the number, while the ship either ends the play on a standing block or asks the
 * controller for the next row when it passes a gap.
 */
#include "game/minigames/numbershooter/ObstacleScript.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/minigames/numbershooter/NumberShooterMain.h"
#include "game/minigames/numbershooter/ShooterArt.h"

namespace game {

bool ObstacleScript::generated = false;

// Has to run before Init: with no img the block counts as not standing, so bullets and ship would
// go straight through.
void ObstacleScript::GetDisplay() {
  engine::Transform* number = transform().children().empty() ? nullptr : transform().children().front();
  livesDisplay = number ? number->gameObject().getComponent<engine::TextLabel>() : nullptr;
  txt = livesDisplay;
  img = gameObject().getComponent<engine::SpriteRenderer>();
  // The block's touch area is a square as wide as the block, whatever its picture's margins.
  if (auto* box = gameObject().getComponent<engine::BoxCollider2D>(); box && img) {
    const float side = img->size().x;
    box->setSize({side, side});
  }
}

void ObstacleScript::Init() {
  lives = NumberShooterMain::pace.drawLives(engine::Random::shared());
  showLives();
  if (img) img->setEnabled(true);
  if (txt) txt->setEnabled(true);
}

bool ObstacleScript::standing() const { return img && img->enabled(); }

void ObstacleScript::onTriggerEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject().name();
  if (name == "Bullet" && standing()) {
    hitByBullet(other.gameObject());
  } else if (name == "Player") {
    if (standing()) {
      if (NumberShooterMain::Instance) NumberShooterMain::Instance->GameOver();
    } else {
      passedByPlayer();
    }
  }
}

void ObstacleScript::hitByBullet(engine::GameObject& bullet) {
  lives -= 1;
  showLives();
  if (lives <= 0) {
    NumberShooterMain::blockDestroyed();
    // Only the picture and number go off. The object and its touch area stay active, since the gap
    // must still notice the ship passing.
    img->setEnabled(false);
    if (txt) txt->setEnabled(false);
    if (sounds && breakClip) sounds->playOneShot(breakClip);
  } else if (sounds && hitClip) {
    sounds->playOneShot(hitClip);
  }
  bullet.setActive(false);
}

void ObstacleScript::passedByPlayer() {
  // The flag is shared by all blocks, so a ship touching two neighbouring gaps brings in one row,
  // not two.
  if (generated || !NumberShooterMain::Instance) return;
  NumberShooterMain::Instance->GeneratObstacles();
  generated = true;
  invoke("SetGeneratedToFalse", 2.f);
}

void ObstacleScript::showLives() {
  if (livesDisplay) livesDisplay->setText(std::to_string(lives));
  if (img) img->setSprite(ShooterArt::blockFor(lives));
}

}  // namespace game
