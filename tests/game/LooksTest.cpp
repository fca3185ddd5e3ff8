// What the player sees of the house and the title screen, checked without a window: the pet's
// puppet and its touch areas, the pupils' and the makeup's materials, the turning pictures,
// the HUD's layout and the level-up splash.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Managers.h"
#include "game/data/LevelManager.h"
#include "game/base/IconGrid.h"
#include "game/character/PetPuppet.h"
#include "game/base/Spinner.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using support::HeadlessGame;

namespace {

// Parses the rig description anew on each call and returns it by value, so a caller copies
// whatever part it wants to keep.
nlohmann::json rig() { return nlohmann::json::parse(*engine::Resources::readText("art/pet/rig.json")); }

// A rig rectangle's centre in the world for a pet standing at `feet` in its rest pose.
Vec3 restCentre(const nlohmann::json& rect, Vec3 feet) {
  // A copy rather than a reference: the json that rig() returns is gone at the end of this
  // statement.
  const auto origin = rig().at("origin");
  // rect holds x, y, width and height in picture pixels, with x and y at its top left corner, so
  // half the size leads to the centre.
  const float cx = rect[0].get<float>() + rect[2].get<float>() / 2;
  const float cy = rect[1].get<float>() + rect[3].get<float>() / 2;
  // A hundred picture pixels make one world unit. Picture y grows downwards and world y upwards,
  // hence the minus: with an origin of (450, 1000), a centre at (500, 400) lies 0.5 to the right
  // of the feet and 6 above them.
  return {feet.x + (cx - origin[0].get<float>()) / 100, feet.y - (cy - origin[1].get<float>()) / 100, feet.z};
}

float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// Fixture for a returning player's house. SetUp only fills the prefs and loads nothing, so a test
// can store more before it calls start(), as the makeup test does with its colours.
class House : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Prefs& prefs = game.prefs();
    prefs.setInt("firstLaunch", 1);
    prefs.setInt("isAwake", 1);
    // The saved time is the game clock's own present, so no time lies between the save and the
    // opening of the house.
    prefs.setString("timeOnSaveEpoch", std::to_string(game.clock().epochSeconds()));
    // A content pet, so it idles in its rest pose rather than slumping.
    for (const char* need : {"eatValue", "playValue", "wcValue", "sleepValue"}) prefs.setFloat(need, 60);
  }
  void start() {
    game.load("MainScene");
    game.step(2);
  }
  GameObject& object(const std::string& name) {
    GameObject* found = game.world().findAny(name);
    // EXPECT rather than ASSERT, because ASSERT can return only from a void function. The failure
    // is recorded with the name, and the placeholder made below gives the returned reference an
    // object to refer to.
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : game.world().createObject("missing " + name);
  }
  GameObject& pet() { return object("Character"); }
  engine::PuppetRenderer& puppet() { return *pet().getComponent<engine::PuppetRenderer>(); }
  // The UI element's box in screen pixels.
  engine::Rect box(const std::string& name) { return object(name).getComponent<engine::RectTransform>()->screenRect(); }

  HeadlessGame game;
};

// True when inner lies within outer, with each edge allowed to stick out by slack pixels, so that
// rounding in the layout doesn't fail a test.
bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
  return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
         inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

// The comparisons are strict, so boxes that only share an edge don't overlap: x ranges 0-10 and
// 10-20 fail at 10 < 10.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

TEST_F(House, ThePetsClipsMoveTheBonesOfItsPuppet) {
  start();
  // A clip path that matches no bone shows up as a warning in the log rather than as an error
  // here, so the log is what gets checked.
  EXPECT_FALSE(engine::Log::contains("Animator on 'Character'")) << "every clip path names a bone";
  engine::Transform* belly = pet().transform().find("body/belly");
  ASSERT_NE(belly, nullptr);
  std::vector<float> breaths;
  // Eight samples a quarter of a second apart cover two seconds of the idle clip. The test asks
  // only that the scale changes at some point, not by how much.
  for (int i = 0; i < 8; ++i) {
    game.run(0.25f, 0.05f);
    breaths.push_back(belly->localScale().y);
  }
  EXPECT_NE(*std::min_element(breaths.begin(), breaths.end()), *std::max_element(breaths.begin(), breaths.end()))
      << "the belly breathes";
}

TEST_F(House, TouchAreasLieOverTheirPartsOfThePictureAndMoveWithThem) {
  start();
  // Kept in a named variable because the loop below holds references into it.
  const nlohmann::json touch = rig().at("touch");
  const Vec3 feet = pet().transform().position();
  struct Case {
    const char* area;
    const char* rect;
  };
  // Each pair joins a collider's object name to the key of its rectangle in the rig's touch table;
  // the two sets of names differ.
  for (const Case& c : {Case{"headCollider", "head"}, Case{"playCollider", "belly"},
                        Case{"handColliderLeft", "hand_left"}, Case{"handColliderRight", "hand_right"},
                        Case{"RepCollider", "tail"}}) {
    const auto& rect = touch.at(c.rect).at("rect");
    GameObject& area = object(c.area);
    // Idle clips sway the parts a little from the rest pose.
    EXPECT_LT(distance(area.transform().position(), restCentre(rect, feet)), 0.15f) << c.area;
    const Vec3 size = area.getComponent<engine::BoxCollider>()->size();
    // Collider sizes are in world units, so the rig's pixels are divided by 100, as in
    // restCentre().
    EXPECT_NEAR(size.x, rect[2].get<float>() / 100, 1e-4f) << c.area;
    EXPECT_NEAR(size.y, rect[3].get<float>() / 100, 1e-4f) << c.area;
  }

  // A head turned on its side carries its touch area round the neck.
  engine::Transform& head = *puppet().bone("head");
  const Vec3 neck = head.position();
  const Vec3 before = object("headCollider").transform().position();
  // No frame is played between the two readings, so the idle clip can't overwrite this angle. Both
  // positions come straight from the transforms.
  head.setLocalEulerAngles({0, 0, 90});
  const Vec3 after = object("headCollider").transform().position();
  // A quarter turn anticlockwise takes an offset (x, y) from the neck to (-y, x): an area at (0.2,
  // 1.5) should land at (-1.5, 0.2). The tolerance leaves room for the small sway the clip had
  // given the head, which the set angle replaces.
  EXPECT_NEAR(after.x - neck.x, -(before.y - neck.y), 0.05f);
  EXPECT_NEAR(after.y - neck.y, before.x - neck.x, 0.05f);
}

TEST_F(House, PupilsAreQuadsOfTheirEyeMaterialsDrawnBetweenTheEyesAndTheLids) {
  start();
  const auto* lids = object("PetLayer4").getComponent<engine::PuppetRenderer>();
  ASSERT_NE(lids, nullptr);
  struct Case {
    const char* part;
    const char* bone;
    const char* material;
  };
  for (const Case& c : {Case{"pupil_right", "body/head/eye_right/pupil_right", game::scenes::kRightPupilMaterial},
                        Case{"pupil_left", "body/head/eye_left/pupil_left", game::scenes::kLeftPupilMaterial}}) {
    // The bone must be absent from the puppet renderer but present in the transform tree. If the
    // renderer had it too, the pupil would be drawn twice.
    EXPECT_EQ(puppet().bone(c.part), nullptr) << c.part << " is drawn by its quad alone";
    engine::Transform* bone = pet().transform().find(c.bone);
    ASSERT_NE(bone, nullptr) << c.part;
    const auto* quad = bone->gameObject().getComponent<engine::QuadRenderer>();
    ASSERT_NE(quad, nullptr) << c.part;
    // Compares the material itself, not its looks: a private copy with equal values would fail,
    // because a shift made to the shared one would never reach the quad.
    EXPECT_EQ(quad->material(), engine::Resources::material(c.material)) << "trackers shift the shared material";
    ASSERT_NE(quad->material()->mainTexture, nullptr);
    // Both comparisons are strict, since equal orders would leave it open which of the two is
    // drawn on top.
    EXPECT_GT(quad->sortingOrder(), puppet().sortingOrder());
    EXPECT_LT(quad->sortingOrder(), lids->sortingOrder()) << "a closing lid covers the pupil";
  }
  // The lids have a renderer of their own on PetLayer4, so this checks that it uses the pet's
  // bones and not a second set that no clip would move.
  EXPECT_EQ(lids->bone("eyelid_right"), pet().transform().find("body/head/eyelid_right"))
      << "the lids are drawn on the bones the clips move";
}

TEST_F(House, MakeupLayersWearTheStoredColoursOverTheirParts) {
  struct Case {
    const char* material;
    const char* part;
    engine::Color stored;
  };
  // The five colours all differ, so a colour that ends up on the wrong part is caught.
  const Case cases[] = {{"desnooko", "eyelid_right", {0.2f, 0.4f, 0.9f, 0.6f}},
                        {"levooko", "eyelid_left", {0.5f, 0.2f, 0.7f, 0.5f}},
                        {"desniobraz", "cheek_right", {1, 0.3f, 0.4f, 0.8f}},
                        {"leviobraz", "cheek_left", {0.9f, 0.5f, 0.5f, 0.4f}},
                        {"usta", "lips", {0.8f, 0.1f, 0.2f, 1}}};
  // Each channel has a key of its own, made of the material's name and a suffix, such as
  // "ustasminkar" for the red of the lips. They are stored before start() so that they are there
  // when the house loads.
  for (const Case& c : cases) {
    const std::string key = c.material;
    game.prefs().setFloat(key + "sminkar", c.stored.r);
    game.prefs().setFloat(key + "sminkag", c.stored.g);
    game.prefs().setFloat(key + "sminkab", c.stored.b);
    game.prefs().setFloat(key + "sminkaalpha", c.stored.a);
  }
  start();
  for (const Case& c : cases) {
    GameObject& layer = object(std::string(c.part) + "Makeup");
    EXPECT_EQ(layer.transform().parent(), pet().transform().find(std::string("body/head/") + c.part))
        << "shown, hidden and scaled with its part";
    const auto* quad = layer.getComponent<engine::QuadRenderer>();
    ASSERT_NE(quad, nullptr) << c.part;
    EXPECT_EQ(quad->material()->color, c.stored) << c.material;
    // A white silhouette, so the colour is laid on as it is.
    const auto& pixels = quad->material()->mainTexture->pixels;
    ASSERT_FALSE(pixels.empty());
    size_t covered = 0, tinted = 0;
    // Pixels are four bytes each, red, green, blue and alpha. Writing the bound as i + 3 < size
    // keeps all four reads inside the buffer and can't wrap round on a short one.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
      // A fully transparent pixel shows no colour, so what its other bytes hold doesn't matter.
      if (pixels[i + 3] == 0) continue;
      ++covered;
      if (pixels[i] != 255 || pixels[i + 1] != 255 || pixels[i + 2] != 255) ++tinted;
    }
    // Without a floor on the covered pixels, an entirely transparent picture would pass the tint
    // check below with nothing tested.
    EXPECT_GT(covered, 100u) << c.part;
    EXPECT_EQ(tinted, 0u) << c.part;
  }
}

TEST_F(House, TheHudRowsFitTheTopOfTheScreenWithoutCoveringEachOther) {
  start();
  const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
  const engine::Rect screen{0, 0, width, height};
  // Screen y grows upwards, so the band runs from this value to the top. It scales with the
  // screen: at a height of 1920 it starts at 1620.
  const float topBand = height * (1 - 300.f / 1920);  // the room shows below it
  // The smallest box round both. It includes the gap between them, so nothing else may sit between
  // an icon and its bar either.
  const auto unite = [](engine::Rect a, engine::Rect b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    return engine::Rect{x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
  };
  // Six groups in the end: four needs, the level and the coins. Parts of one group may touch or
  // overlap, while separate groups may not.
  std::vector<std::pair<std::string, engine::Rect>> groups;
  for (const char* need : {"Play", "Eat", "Wc", "Sleep"}) {
    const std::string n = need;
    groups.emplace_back(n, unite(box(n + "Icon"), box(n + "Slider")));
    EXPECT_TRUE(inside(box(n + "PercentageText"), box(n + "Slider"))) << n << "'s caption sits on its bar";
  }
  groups.emplace_back("level", unite(box("LevelBadge"), box("xpSlid")));
  groups.emplace_back("coins", box("CoinCounter"));
  EXPECT_TRUE(inside(box("percentageText"), box("xpSlid")));
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_TRUE(inside(groups[i].second, screen)) << groups[i].first;
    EXPECT_GE(groups[i].second.yMin(), topBand) << groups[i].first;
    // Starting at i + 1 compares each pair once, 15 for six groups, and never a group with itself.
    for (size_t j = i + 1; j < groups.size(); ++j)
      EXPECT_FALSE(overlap(groups[i].second, groups[j].second)) << groups[i].first << " and " << groups[j].first;
  }
}

TEST_F(House, UnlockedItemIconsSitInTheFramesIconAreaHoweverManyALevelBrings) {
  struct Case {
    int level;  // the level being left
    size_t icons;
  };
  for (const Case c : {Case{1, 6}, Case{16, 2}}) {
    // A game of its own for each case, so that neither the level nor the icons of the case before
    // carry over.
    HeadlessGame fresh;
    fresh.prefs().setInt("firstLaunch", 1);
    fresh.prefs().setInt("level", c.level);
    fresh.load("MainScene");
    fresh.step(2);
    // Enough experience to leave the stored level at once and bring up the splash, which is looked
    // at one frame later.
    game::Managers::Level()->addXp(100000);
    fresh.step(1);
    GameObject* frame = fresh.world().find("LevelUpFrame");
    ASSERT_NE(frame, nullptr);
    // Where the art leaves room for the icons: x 90-810, y 260-1010 of its 900 x 1100.
    const engine::Rect f = frame->getComponent<engine::RectTransform>()->screenRect();
    // Art y counts from the top and screen y from the bottom, so the area's lower edge comes from
    // art y 1010. For a 900 x 1100 frame at (0, 0) this gives x 90, y 90, width 720 and height
    // 750, so its top is at 840, which is 260 below the frame's.
    const engine::Rect area{f.x + f.width * 90 / 900, f.yMax() - f.height * 1010 / 1100, f.width * 720 / 900,
                            f.height * 750 / 1100};
    size_t icons = 0;
    for (const auto& object : fresh.world().objects()) {
      // Clones that are switched off, by themselves or through a parent, are not on show and don't
      // count.
      if (object->name() != "UIItem(Clone)" || !object->activeInHierarchy()) continue;
      ++icons;
      EXPECT_TRUE(inside(object->getComponent<engine::RectTransform>()->screenRect(), area)) << "level " << c.level;
    }
    EXPECT_EQ(icons, c.icons) << "level " << c.level;
  }
}

TEST_F(House, TheSplashPlaysItsFanfareAndClosingItClicksAndTurnsTheRaysBehindThePet) {
  start();
  game::Managers::Level()->addXp(100000);
  game.step(1);
  EXPECT_TRUE(object("LevelUpAudio").getComponent<engine::AudioSource>()->isPlaying()) << "the fanfare";
  game.click("LevelUpExit");
  EXPECT_TRUE(object("UiClickSound").getComponent<engine::AudioSource>()->isPlaying());

  GameObject& rays = object("LightsLevel");
  // Must hold before the angles are compared, so that hidden rays are reported as hidden and not
  // merely as still.
  ASSERT_TRUE(rays.activeInHierarchy());
  EXPECT_LT(rays.getComponent<engine::SpriteRenderer>()->sortingOrder(), puppet().sortingOrder());
  EXPECT_EQ(rays.transform().parent(), &pet().transform()) << "it goes where the pet goes";
  // Only a change is asked for, so the speed and direction of the turn can be altered without
  // touching this test.
  const float before = rays.transform().localEulerAngles().z;
  game.run(0.5f, 0.05f);
  EXPECT_NE(rays.transform().localEulerAngles().z, before);
}

// Uses no fixture and stores no prefs, so the title screen is seen as on an empty save.
TEST(TitleScreen, ThePetIdlesBareAndTheDotsTurnUntilTheStartButtonShows) {
  HeadlessGame game;
  game.load("Start");
  GameObject* pet = game.world().find("TitlePet");
  ASSERT_NE(pet, nullptr);
  ASSERT_NE(pet->getComponent<engine::PuppetRenderer>(), nullptr);
  ASSERT_NE(pet->getComponent<engine::Animator>(), nullptr);
  game.step(1);
  EXPECT_EQ(pet->getComponent<engine::Animator>()->currentStateName(), "1_Idle");
  EXPECT_EQ(game.world().findAny("cheek_rightMakeup"), nullptr) << "no makeup before the house has read it";

  GameObject& dots = *game.world().find("CircleLoading");
  std::vector<float> angles;
  // Angles are read at about 0, 0.2, 0.4 and 0.6 seconds, each before the next stretch is played,
  // so the last comparison shows the dots still turning between 0.4 and 0.6.
  for (int i = 0; i < 4; ++i) {
    angles.push_back(dots.transform().localEulerAngles().z);
    game.run(0.2f, 0.05f);
  }
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_NE(angles[i], angles[i - 1]) << "still turning at step " << i;
  // Brings the time since loading to a little over 1.1 seconds, by when the dots must be hidden
  // and the button there.
  game.run(0.3f, 0.05f);
  EXPECT_FALSE(dots.activeSelf());
  EXPECT_NE(game.world().find("ButtonClick"), nullptr);
}

TEST(IconGridLayout, CentresEveryRowOfCells) {
  struct Case {
    int cells;
    std::vector<Vec2> centres;
  };
  // Centres are measured from the grid's middle, y upwards. Cells of 220 x 100 with gaps of 20 and
  // 10 repeat every 240 and 110. Five cells make rows of three and two: x is -240, 0, 240 above
  // and -120, 120 below, with the rows at 55 and -55.
  const Case cases[] = {
      {1, {{0, 0}}},
      {2, {{-120, 0}, {120, 0}}},
      {3, {{-240, 0}, {0, 0}, {240, 0}}},
      {4, {{-240, 55}, {0, 55}, {240, 55}, {0, -55}}},
      {5, {{-240, 55}, {0, 55}, {240, 55}, {-120, -55}, {120, -55}}},
  };
  for (const Case& c : cases) {
    engine::World world;
    GameObject& grid = world.createObject("Grid");
    grid.addComponent<engine::RectTransform>().setSizeDelta({720, 400});
    auto& layout = grid.addComponent<game::scenes::IconGrid>(3, Vec2{20, 10});
    std::vector<engine::RectTransform*> boxes;
    for (int i = 0; i < c.cells; ++i) {
      boxes.push_back(&world.createObject("Cell", &grid.transform()).addComponent<engine::RectTransform>());
      boxes.back()->setSizeDelta({220, 100});
    }
    // An inactive child must take no place. If it were counted, the single cell of the first case
    // would move from 0 to -120.
    GameObject& hidden = world.createObject("Hidden", &grid.transform());
    hidden.addComponent<engine::RectTransform>().setSizeDelta({220, 100});
    hidden.setActive(false);
    // Called directly, since no frames are played in this bare world.
    layout.layout();
    for (int i = 0; i < c.cells; ++i) {
      EXPECT_NEAR(boxes[size_t(i)]->anchoredPosition().x, c.centres[size_t(i)].x, 1e-3f) << c.cells << " cells, #" << i;
      EXPECT_NEAR(boxes[size_t(i)]->anchoredPosition().y, c.centres[size_t(i)].y, 1e-3f) << c.cells << " cells, #" << i;
    }
  }
}
