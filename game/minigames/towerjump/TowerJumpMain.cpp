#include "game/minigames/towerjump/TowerJumpMain.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/towerjump/PlatformScript.h"
#include "game/minigames/towerjump/TowerJumpPlayerScript.h"

namespace game {

TowerJumpMain* TowerJumpMain::Instance = nullptr;
engine::Animator* TowerJumpMain::playerAnimator = nullptr;
int32_t TowerJumpMain::score = 0;
float TowerJumpMain::minPlatformSpeed = kStartMinSpeed;
float TowerJumpMain::maxPlatformspeed = kStartMaxSpeed;
bool TowerJumpMain::gameOn = false;
bool TowerJumpMain::canJump = false;
bool TowerJumpMain::generateMore = false;

namespace {
constexpr float kSideLowX = 5, kSideHighX = 10;  // platforms start this far out, either side
}

void TowerJumpMain::resetStatics() {
  Instance = nullptr;
  playerAnimator = nullptr;
  score = 0;
  minPlatformSpeed = kStartMinSpeed;
  maxPlatformspeed = kStartMaxSpeed;
  gameOn = canJump = generateMore = false;
}

void TowerJumpMain::onCreate() {
  Instance = this;
  botScrLimit = kBottomBand * float(engine::Screen::height());
  topScrLimit = kTopBand * float(engine::Screen::height());
}

void TowerJumpMain::onDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  playerAnimator = nullptr;  // it goes with the scene
}

void TowerJumpMain::onStart() {
  showStartMenu();
  platforms.clear();
  makeSparePlatforms();
  gameOn = canJump = false;
  playerStartPos = player->transform().position();
  player->setVelocity({0, 0});
  camStartPos = transform().position();
  minPlatformSpeed = kStartMinSpeed;
  maxPlatformspeed = kStartMaxSpeed;
  setUpSound();
  playerAnimator = player->gameObject().getComponent<engine::Animator>();
  if (playerAnimator) playerAnimator->Play("GoToIddle", 0, 0);
}

TowerJumpPlayerScript* TowerJumpMain::figure() const {
  return player ? player->gameObject().getComponent<TowerJumpPlayerScript>() : nullptr;
}

// The game over a knock scheduled belongs to its own play: a new play or an earlier end
// (the back key) takes it back, so no play is paid twice or ended by another's knock.
void TowerJumpMain::cancelPendingGameOver() {
  if (TowerJumpPlayerScript* script = figure()) script->cancelInvoke("GameOver");
}

void TowerJumpMain::StartGame() {
  cancelPendingGameOver();
  score = 0;
  if (scoreDisplay) scoreDisplay->setText("0");
  minPlatformSpeed = kStartMinSpeed;
  maxPlatformspeed = kStartMaxSpeed;
  playEffect(kliks);
  if (playerAnimator) playerAnimator->Play("GoToIddle", 0, 0);
  player->setVelocity({0, 0});
  transform().setPosition(camStartPos);
  for (engine::Transform* platform : platforms) {
    platform->gameObject().setActive(false);
    spare_.push_back(&platform->gameObject());
  }
  platforms.clear();
  gameOn = canJump = generateMore = true;
  beginPlay();
  player->transform().setPosition(playerStartPos);
  GeneratePlatform();
}

void TowerJumpMain::makeSparePlatforms() {
  if (!platformTemplate) return;
  spare_.reserve(kKeptPlatforms);
  platforms.reserve(kKeptPlatforms);
  while (spare_.size() < kKeptPlatforms) {
    engine::GameObject& made = world().instantiate(platformTemplate);
    made.transform().setParent(platformsParent, true);
    // Any platform may be given any of the pictures: all are made ready with the first drawn.
    if (auto* picture = made.getComponent<engine::SpriteRenderer>()) picture->setAlternatives(platformSprites);
    spare_.push_back(&made);
  }
  // Put aside only once all are made, so the physics world has held a whole tower already.
  for (engine::GameObject* made : spare_) made->setActive(false);
}

// A spare platform, or the tower's lowest once it holds all it keeps, as it was made: its top
// named for landing again and both sides back.
engine::GameObject& TowerJumpMain::nextPlatform() {
  engine::GameObject* next = nullptr;
  if (!spare_.empty()) {
    next = spare_.back();
    spare_.pop_back();
  } else {
    next = &platforms.front()->gameObject();
    platforms.erase(platforms.begin());
  }
  next->setActive(true);
  engine::Transform& root = next->transform();
  for (size_t i = 0; i < root.childCount(); ++i) root.child(i)->gameObject().setActive(true);
  if (engine::Transform* top = root.child(0)) top->gameObject().setName("Platform");
  return *next;
}

void TowerJumpMain::GeneratePlatform() {
  if (!gameOn || !generateMore || (spare_.empty() && platforms.empty())) return;
  engine::Random& random = engine::Random::shared();
  const float y = platforms.empty() ? platformYoffset : platforms.back()->localPosition().y + platformYoffset;
  newPlatform = &nextPlatform();
  const float side = random.value();
  const float x = side < 0.5f ? random.range(-kSideHighX, -kSideLowX) : random.range(kSideLowX, kSideHighX);
  newPlatform->transform().setLocalPosition({x, y, 0});
  if (!platformSprites.empty())
    if (auto* picture = newPlatform->getComponent<engine::SpriteRenderer>())
      picture->setSprite(platformSprites[size_t(random.range(0, int(platformSprites.size())))]);
  if (auto* slide = newPlatform->getComponent<PlatformScript>()) slide->begin();
  platforms.push_back(&newPlatform->transform());
  if (platforms.size() > kStillPlatforms) timer = 0;
}

void TowerJumpMain::landed() {
  if (playerAnimator) playerAnimator->Play("GoToIddle", 0, 0);
  if (scoreDisplay) scoreDisplay->setText(std::to_string(score));
}

void TowerJumpMain::updatePlay() {
  jump();
  climb();
}

// Taps on the bottom tenth and the top band (the score bar) do not jump.
void TowerJumpMain::jump() {
  const engine::Input& input = world().system<engine::Input>();
  if (!gameOn || !input.pointer().down || !canJump) return;
  const float y = input.position().y;
  if (!(y > botScrLimit && y < topScrLimit)) return;
  player->addForce({0, upForce}, engine::ForceMode2D::Impulse);
  if (playerAnimator) playerAnimator->Play("playerJump", 0, 0);
  playEffect(Wrong);
}

// From the fourth platform on, each new one lifts the camera 1 unit a second for 1.4 s.
void TowerJumpMain::climb() {
  if (!(timer <= kClimbSeconds) || platforms.size() <= kStillPlatforms) return;
  const engine::Vec3 at = transform().position();
  transform().setPosition({at.x, at.y + time().deltaTime(), at.z});
  timer += time().deltaTime();
}

void TowerJumpMain::GameOver() {
  cancelPendingGameOver();
  gameOn = canJump = false;
  playEffect(gameover);
  generateMore = false;
  for (engine::Transform* platform : platforms)
    if (auto* slide = platform->gameObject().getComponent<PlatformScript>()) slide->setEnabled(false);
  payOut();
}

void TowerJumpMain::MusicOnOff() {
  MiniGameFrame::MusicOnOff();
  playEffect(swich);
}

}  // namespace game
