/*
 * Runs a play from a table of levels: StartGame resets the counters and loads level 0, a repeating
 * GenerateMovingObj sends the cars, and a tap flips the active switches. caught moves on to the
 * next level, and RemoveOneLife ends the play when the lives run out. The play's counters are
 * static, so they outlive the controller until onCreate, StartGame or resetStatics sets them
 * again.
 */
#include "game/minigames/colorswitch/ColorSwitch.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/colorswitch/SwitchScript.h"

namespace game {

ColorSwitch* ColorSwitch::Instance = nullptr;
float ColorSwitch::s_moveSpeed = 0;
bool ColorSwitch::gameOn = false;
int32_t ColorSwitch::level = 0;
int32_t ColorSwitch::noOfLives = kLives;
int32_t ColorSwitch::numberOfContacts = 0;
int32_t ColorSwitch::contactsRequired = 0;

// Compares textures, so two pictures sharing one texture count as the same; an empty picture never
// matches.
bool ColorSwitch::shows(const engine::SpriteRenderer& renderer, const engine::Picture& picture) {
  return !picture.empty() && renderer.sprite().texture() == picture.texture();
}

void ColorSwitch::resetStatics() {
  Instance = nullptr;
  s_moveSpeed = 0;
  gameOn = false;
  level = 0;
  noOfLives = kLives;
  numberOfContacts = 0;
  contactsRequired = 0;
}

void ColorSwitch::onCreate() {
  Instance = this;
  gameOn = false;
  level = 0;
  noOfLives = kLives;
  showStartMenu();
  // On a screen 1920 high the limit is 1728: taps at or beyond it do not flip the switches. It is
  // worked out once, here.
  topScrLimit = 0.9f * static_cast<float>(engine::Screen::height());
  setUpSound();
  clickOnKlik();
}

void ColorSwitch::clickOnKlik() {
  if (Klik && kliks) Klik->playOneShot(kliks);
}

void ColorSwitch::onDestroy() {
  // A newer controller may already have taken Instance over, and must not be cleared by the old
  // one.
  if (Instance == this) Instance = nullptr;
}

void ColorSwitch::StartGame() {
  clickOnKlik();
  noOfLives = kLives;
  gameOn = true;
  showLives();
  numberOfContacts = 0;
  showScore();
  level = 0;
  SwitchScript::noMoreLevels = false;
  LoadLevel(0);
  beginPlay();
}

// Callers set level to the same index first, because GenerateMovingObj reads level and not this
// parameter.
void ColorSwitch::LoadLevel(int32_t levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int32_t>(levels.size())) return;
  const LevelCS& next = levels[static_cast<size_t>(levelIndex)];
  // Without this the previous level's spawn timer would keep running beside the new one.
  cancelInvoke("GenerateMovingObj");
  for (Line& line : lines) {
    line.hideCars();
    if (line.line) line.line->setActive(false);
  }
  // Never more than there are switches: a level asking for 4 lines with 3 switches uses 3. A
  // switch without an isOn entry starts off.
  const int32_t used = std::min<int32_t>(next.numberOfActiveLines, static_cast<int32_t>(switches.size()));
  for (int32_t i = 0; i < used; ++i) {
    const auto at = static_cast<size_t>(i);
    if (at < lines.size() && lines[at].line) lines[at].line->setActive(true);
    switches[at]->show(at < next.isOn.size() && next.isOn[at]);
  }
  activeLines = used;
  contactsRequired = next.numberOfContactsForNextLevel;
  s_moveSpeed = next.moveSpeed;
  // The first car comes at once and the timer brings the rest: with a spawnRate of 2, at 0, 2, 4
  // seconds and so on.
  GenerateMovingObj();
  invokeRepeating("GenerateMovingObj", next.spawnRate, next.spawnRate);
  for (int32_t i = 0; i < activeLines; ++i) {
    switches[static_cast<size_t>(i)]->SwitchColor();
    switches[static_cast<size_t>(i)]->SwitchColor();
  }
}

void ColorSwitch::GenerateMovingObj() {
  if (levels.empty()) return;
  const int32_t count = std::min<int32_t>(levels[static_cast<size_t>(level)].numberOfActiveLines,
                                          static_cast<int32_t>(lines.size()));
  if (count <= 0) return;
  lines[static_cast<size_t>(engine::Random::shared().range(0, count))].SpawnNext();
}

void ColorSwitch::updatePlay() {
  if (gameOn && engine::Input::pointerDown() && engine::Input::pointerPosition().y < topScrLimit) flipAll();
}

void ColorSwitch::flipAll() {
  for (int32_t i = 0; i < activeLines; ++i) switches[static_cast<size_t>(i)]->SwitchColor();
  if (Klik && flip) Klik->playOneShot(flip);
}

void ColorSwitch::caught() {
  // The score is not reset between levels, so the required contacts are running totals: with 5 and
  // then 12, the second level takes 7 more. After the last level play simply goes on.
  if (numberOfContacts >= contactsRequired && !SwitchScript::noMoreLevels) {
    if (level < static_cast<int32_t>(levels.size()) - 1) {
      level += 1;
      LoadLevel(level);
    } else {
      SwitchScript::noMoreLevels = true;
    }
  }
  showScore();
}

void ColorSwitch::RemoveOneLife() {
  noOfLives -= 1;
  showLives();
  // Testing for exactly 0 ends the play once, even if a further life is taken afterwards.
  if (noOfLives == 0) GameOver();
}

void ColorSwitch::GameOver() {
  hideAllCars();
  if (Klik && gameover) Klik->playOneShot(gameover);
  gameOn = false;
  // Spawning stops before the payout, which reads numberOfContacts through payScore; the score
  // stays until the next StartGame.
  cancelInvoke("GenerateMovingObj");
  payOut();
}

void ColorSwitch::hideAllCars() {
  for (Line& line : lines) line.hideCars();
}

void ColorSwitch::showLives() {
  if (livesDisplay) livesDisplay->setText(std::to_string(noOfLives));
}

void ColorSwitch::showScore() {
  if (scoreDisplay) scoreDisplay->setText(std::to_string(numberOfContacts));
}

}  // namespace game
