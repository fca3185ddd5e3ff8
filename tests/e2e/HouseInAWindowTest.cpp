// The game in a window, from the title screen's start button into the house: what the frame
// shows, and the window's minimising and restoring as the pet's save and time away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/character/PetPuppet.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kFur{247.f / 255, 166.f / 255, 96.f / 255};  // the pet's apricot
constexpr engine::Color kInk{91.f / 255, 55.f / 255, 38.f / 255};    // the HUD's words
constexpr engine::Color kPupil{61.f / 255, 40.f / 255, 56.f / 255};  // the dark of an eye

struct Need {
  const char* key;
  const char* caption;
  float stored;
};
constexpr Need kNeeds[] = {{"eatValue", "EatPercentageText", 80},
                           {"playValue", "PlayPercentageText", 35},
                           {"wcValue", "WcPercentageText", 62},
                           {"sleepValue", "SleepPercentageText", 91}};

std::string captionFor(float value) { return std::to_string(int(std::lround(value))) + " %"; }

class HouseInAWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!window.ok()) GTEST_SKIP() << "SDL video cannot start here";
    engine::Prefs& prefs = window.game().prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("isAwake", 1);
    prefs.setString("timeOnSaveEpoch", std::to_string(window.game().clock().epochSeconds()));
    for (const Need& need : kNeeds) prefs.setFloat(need.key, need.stored);
  }

  void enterTheHouse() {
    window.world().loadScene(0);
    ASSERT_TRUE(window.waitFor("ButtonClick")) << "the start button shows";
    window.click("ButtonClick");
    window.frames(20);
    ASSERT_EQ(window.world().activeSceneName(), "MainScene");
  }

  // A point given in the pet's picture (pixels, y down) as the pet stands now, on the screen.
  Vec2 onScreen(const char* bone, Vec2 petPixel, Vec2 pivot) {
    const auto* puppet = window.world().findAny("Character")->getComponent<engine::PuppetRenderer>();
    const Vec3 world =
        puppet->bone(bone)->transformPoint({(petPixel.x - pivot.x) / 100, (pivot.y - petPixel.y) / 100, 0});
    const Vec3 screen = engine::Camera::main(window.world())->worldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  int furAround(const e2e::Frame& frame, Vec2 point) {
    return frame.countNear(point.x - 3, point.y - 3, point.x + 4, point.y + 4, kFur, 14);
  }

  e2e::GameWindow window;
};

}  // namespace

TEST_F(HouseInAWindow, TheStartButtonLeadsIntoAHouseShowingThePetAndTheStoredNeeds) {
  enterTheHouse();
  const e2e::Frame frame = window.draw();
  ASSERT_FALSE(frame.empty());
  // The forehead beside the brow stripes and the upper arm are plain fur.
  EXPECT_GE(furAround(frame, onScreen("head", {380, 130}, {300, 340})), 30) << "fur on the pet's head";
  EXPECT_GE(furAround(frame, onScreen("arm_left", {425, 405}, {409, 372})), 30) << "fur on the pet's arm";

  // Losing the focus saves the meters; each caption then reads what the store holds.
  window.pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  window.frames(1);
  const e2e::Frame shown = window.draw();
  for (const Need& need : kNeeds) {
    const float stored = window.game().prefs().getFloat(need.key, -1);
    EXPECT_NEAR(stored, need.stored, 1.5f) << need.key << ": a point or so of the first fall";
    EXPECT_EQ(window.game().textOf(need.caption), captionFor(stored)) << need.caption;
    const engine::Rect box =
        window.world().findAny(need.caption)->getComponent<engine::RectTransform>()->screenRect();
    EXPECT_GE(shown.countNear(box.xMin(), box.yMin(), box.xMax(), box.yMax(), kInk, 40), 15)
        << need.caption << " is drawn";
  }
}

TEST_F(HouseInAWindow, ShiftingAPupilMaterialsTextureMovesThePupilInItsEye) {
  enterTheHouse();
  auto material = engine::Resources::material(game::scenes::kRightPupilMaterial);
  const engine::Transform* pupil =
      window.world().findAny("Character")->transform().find("body/head/eye_right/pupil_right");
  const Vec3 centre = engine::Camera::main(window.world())->worldToScreenPoint(pupil->position());
  // Where the dark of the pupil lies across the eye, as the mean of its pixels' x.
  const auto pupilX = [&](const e2e::Frame& frame) {
    float sum = 0;
    int count = 0;
    for (float y = centre.y - 25; y < centre.y + 25; ++y)
      for (float x = centre.x - 25; x < centre.x + 25; ++x)
        if (e2e::colourDistance(frame.at({x, y}), kPupil) < 30) {
          sum += x;
          ++count;
        }
    return count > 20 ? sum / float(count) : -1.f;
  };
  const float resting = pupilX(window.draw());
  ASSERT_GT(resting, 0) << "the pupil is drawn";
  material->mainTextureOffset = {0.15f, 0};
  const float shifted = pupilX(window.draw());
  material->mainTextureOffset = {0, 0};
  EXPECT_GT(std::fabs(shifted - resting), 3) << "moved from " << resting << " to " << shifted;
}

TEST_F(HouseInAWindow, MinimisingSavesThePetAndRestoringAppliesTheTimeAway) {
  enterTheHouse();
  support::HeadlessGame& game = window.game();
  window.pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window.frames(1);
  EXPECT_EQ(game.prefs().getString("timeOnSaveEpoch", ""), std::to_string(game.clock().epochSeconds()));
  const float eat = game.prefs().getFloat("eatValue", -1);
  const float play = game.prefs().getFloat("playValue", -1);
  const float wc = game.prefs().getFloat("wcValue", -1);
  const float sleep = game.prefs().getFloat("sleepValue", -1);
  EXPECT_EQ(eat, game.eat().value);
  EXPECT_EQ(sleep, game.sleep().value);

  // An hour and a bit away: 4320 s take 10.8 points of eating, 9 of play, 10 of WC, 8 of sleep.
  game.clock().advance(4320);
  window.pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window.frames(2);
  EXPECT_NEAR(game.eat().value, eat - 4320.f / 400, 0.01f);
  EXPECT_NEAR(game.play().value, play - 4320.f / 480, 0.01f);
  EXPECT_NEAR(game.wc().value, wc - 4320.f / 432, 0.01f);
  EXPECT_NEAR(game.sleep().value, sleep - 4320.f / 540, 0.01f);
  EXPECT_EQ(game.eat().slid->value(), game.eat().value) << "the bar shows the hungrier pet at once";
}
