// The pet's animation content (assets/anim/character.json) against the game and the pet's rig:
// every state, trigger and parameter the game uses is there with the right type, the clips move
// bones that the rig really has, no clip leaves a pose behind for the next state, the face stays
// whole (one mouth, no pupil showing through a closed lid), and the state machine flows the way
// the game expects when it plays a state or sets a parameter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/PuppetRenderer.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/Resources.h"
#include "game/character/CharacterSoundPlayer.h"
#include "game/character/PlayHii.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Animator;
using engine::AnimatorController;
using engine::ParameterType;

namespace {

// One tick of the tests' world, a thirtieth of a second. Every wait below is a number of these
// ticks, so the seconds given to run and flowFrom are world time and not real time.
constexpr float kFrame = 1.0f / 30;
// A lid drawn at least this far down covers the pupil; a pupil may hide a moment early, but
// never while the lid is still mostly open.
constexpr float kLidCoversPupil = 0.8f;
// Between the two limits either answer passes. With the lid shown at scale 0.85 the pupil must be
// hidden, at 0.75 it may be hidden or shown, and at 0.5 it must be shown.
constexpr float kLidNearlyDown = 0.7f;

// Copies the text of each line now in the log, so that a test can compare the whole log with an
// expected list and a failure prints the lines themselves.
std::vector<std::string> logLines() {
  std::vector<std::string> lines;
  for (const auto& line : engine::Log::lines()) lines.push_back(line.text);
  return lines;
}

// Finds a curve by the last name in its path, so callers need not know where in the rig the part
// hangs. Answers the first match, or null when the clip has no such curve. The pointer goes into
// the clip's own list and is good only as long as the clip is.
const AnimationCurve* curveOf(const AnimationClip& clip, const std::string& part, const std::string& property) {
  for (const AnimationCurve& c : clip.curves()) {
    const std::string& path = c.path();
    // The slash makes only a whole name match: for "mouth_o", the path "head/mouth_o" counts and
    // "head/big_mouth_o" does not.
    const bool endsWithPart = path == part || (path.size() > part.size() && path.ends_with("/" + part));
    if (endsWithPart && c.property() == property) return &c;
  }
  return nullptr;
}

// Times a clip is looked at: every frame of its first pass, both ends included.
std::vector<float> frameTimes(const AnimationClip& clip) {
  std::vector<float> times;
  // The step is half a frame, so a clip of half a second is looked at about 30 times before its
  // end.
  for (float t = 0; t < clip.length(); t += kFrame / 2) times.push_back(t);
  // The loop stops short of the length, so the exact end is added here. A clip of length 0 still
  // gets this one time.
  times.push_back(clip.length());
  return times;
}

constexpr const char* kControllerPath = "anim/character.json";

// Reading the file is slow under the sanitizers, so the tests share one reading.
std::shared_ptr<const AnimatorController> sharedController() {
  // Read on the first call and kept for the whole run, even when the result is null. The asset
  // root must therefore be set before the first call, and each test checks for null before it uses
  // the controller.
  static const auto controller = AnimatorController::load(kControllerPath);
  return controller;
}

// Gives each test the shared controller and an empty log. The engine's log, resources and
// rasterizer are shared by the whole process, so they are set up here and put back afterwards, or
// one test would see what another left.
class CharacterContent : public ::testing::Test {
protected:
  CharacterContent() {
    engine::Log::setEcho(false);
    // Must come before sharedController, whose first call reads the file by a path relative to
    // this root.
    engine::Resources::setAssetRoot(PC_ASSETS_DIR);
    controller = sharedController();
    // Cleared after the loading, so the log holds only what the test itself causes. In PetOnStage
    // that includes building the rig and the first tick, because its constructor runs after this
    // one.
    engine::Log::clear();
  }
  ~CharacterContent() override {
    // Runs after the members of a derived fixture are gone, so the world of PetOnStage no longer
    // exists when the shared images and resources are dropped.
    engine::SvgRasterizer::shared().clear();
    engine::Resources::reset();
  }

  // Needs a controller that is not null. Each caller asserts that first.
  const std::vector<AnimationClip>& clips() const { return controller->clips(); }

  std::shared_ptr<const AnimatorController> controller;
};

// The objects round the pet that its clips show and hide, besides the rig's bones.
const std::set<std::string> kPetEffects{"EfekatVatra", "EfekatZvezdice"};

// The pet as the main scene makes it: a character object with the rig's bones, its effects, its
// sound player (no audio source: silent) and an animator.
class PetOnStage : public CharacterContent {
protected:
  PetOnStage() {
    world.setReportFocusAtStart(false);
    puppet = &character.addComponent<engine::PuppetRenderer>();
    world.flushPending();
    // Kept and not asserted here, because a gtest ASSERT cannot be used in a constructor. Tests
    // that need the rig begin with an ASSERT_TRUE on it.
    built = puppet->build("pet/rig");
    // Direct children of the character, so a curve reaches them by their bare name, and switched
    // off until a clip shows them. They have to exist before the tick below, which binds the
    // curves.
    for (const std::string& effect : kPetEffects) world.createObject(effect, &character.transform()).setActive(false);
    character.addComponent<game::CharacterSoundPlayer>();
    game::PlayHii::registerHooks();
    anim = &character.addComponent<Animator>(controller);
    world.tick(kFrame);  // enters the default state and binds the curves to the bones
  }

  void run(float seconds) {
    // Ticks until the sum of the frames reaches the time asked, so any time above 0 gives at least
    // one tick. Rounding in the sum can add one more, so a test should not lean on an exact frame.
    for (float t = 0; t < seconds; t += kFrame) world.tick(kFrame);
  }
  // Plays a state, runs the world, and answers every state the pet went through, in order.
  std::vector<std::string> flowFrom(const std::string& state, float seconds) {
    // The state is read only after a tick, so the first name in the answer is the state after one
    // frame, which is normally the one played here.
    anim->Play(state);
    std::vector<std::string> seen;
    for (float t = 0; t < seconds; t += kFrame) {
      world.tick(kFrame);
      // Staying in a state adds nothing, so a single name in the answer means that the pet held
      // that state for the whole time. A state entered and left within one tick is not seen.
      if (seen.empty() || seen.back() != anim->currentStateName()) seen.push_back(anim->currentStateName());
    }
    return seen;
  }
  void setNeeds(float food, float play, float wc, float sleep) {
    // A value of 1 stands for a low need and 0 for a satisfied one, as the tests on the idles use
    // them.
    anim->SetFloat("Food", food);
    anim->SetFloat("Play", play);
    anim->SetFloat("Wc", wc);
    anim->SetFloat("Spavaj", sleep);
  }

  engine::World world;
  // Declared after world because its initializer creates the object there. Changing the order of
  // these members would use the world before it is built.
  engine::GameObject& character = world.createObject("Character");
  engine::PuppetRenderer* puppet = nullptr;
  bool built = false;
  Animator* anim = nullptr;
};

// Stands in for the sound player the talk-back events call, and counts the calls.
struct TalkListener : engine::Component {
  // Counted and not just flagged, so a test can tell one call from several: the end of the
  // listening mode has to come exactly once.
  int listening = 0, done = 0;
  void Slusaprica() { ++listening; }
  void Neslusaprica() { ++done; }
  ENGINE_OPERATIONS(TalkListener, ENGINE_OP(Slusaprica), ENGINE_OP(Neslusaprica))
};

}  // namespace

// ---------------------------------------------------------------- what the game relies on

TEST_F(CharacterContent, LoadsWithoutAnyLogLine) {
  // Without this the load could answer from the cache and log nothing, and the test would pass
  // whatever the file holds.
  AnimatorController::clearCache();
  const auto fresh = AnimatorController::load(kControllerPath);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(logLines(), std::vector<std::string>{});
  ASSERT_EQ(fresh->layers().size(), 1u) << "the game plays and reads layer 0 only";
  const auto& layer = fresh->layers()[0];
  // The default state is kept as an index into the layer's states, so its name has to be looked
  // up.
  EXPECT_EQ(layer.states[size_t(layer.defaultState)].name, "1_Idle");
}

TEST_F(CharacterContent, HasEveryStateTheGamePlays) {
  ASSERT_NE(controller, nullptr);
  // The names are matched letter for letter, odd spellings and spaces included. "Eat Second" and
  // "EatSecond" are two different states, and both must be there.
  const char* played[] = {
      // needs, rooms, levels, lights, talk-back
      "1_Idle", "Empty Iddle", "Hangry Iddle", "Iddle Sleep", "Iddle WC", "Settings", "LevelUPiddle", "Sleep",
      "Sleep Start", "Sleep Wake", "WCGO", "Get out wc", "Listen", "Speak",
      // shower and soap
      "Bathingiddle", "Bathing", "Bathing Iddle", "Bathing end", "Iddleafter", "Shakesoap", "Shake", "wc ulazi",
      // feeding
      "Eat First", "NoEat", "EatFirstLoop", "EatSecond", "Eat Second", "NoLag", "Eat Lag",
      // touch
      "HeadTouch", "Head Touch2", "Fall", "HeadTouchsleep", "Left Leg", "Left Leg2", "Right Leg", "Right Leg2", "Rep",
      "Cuddle", "Cuddle Iddle", "Cuddle End", "Stomach Touch", "desno oko", "levo oko",
      // gym
      "Trcanje", "Tegovi",
      // wardrobe, makeup and teeth scenes
      "Wardrobe Iddle", "sminka usta pocetna", "sminka brise pocetna", "sminka kapakL pocetna", "sminka kapakL iddle",
      "sminka kapakD pocetna", "sminka kapakD iddle", "sminka obrazL pocetna", "sminka obrazL iddle",
      "sminka obrazD pocetna", "sminka obrazD iddle", "brush start"};
  const auto& layer = controller->layers()[0];
  for (const char* name : played) {
    SCOPED_TRACE(name);
    const int state = layer.findState(name);
    // An ASSERT, since the index is used on the next line and a negative one would read outside
    // the list. The first missing state therefore ends the test, with its name in the trace.
    ASSERT_GE(state, 0) << "missing state";
    EXPECT_NE(controller->clipOf(layer.states[size_t(state)]), nullptr) << "a state without a clip stands still";
  }
}

TEST_F(CharacterContent, HasEveryParameterWithTheTypeTheGameSets) {
  ASSERT_NE(controller, nullptr);
  const std::pair<const char*, ParameterType> expected[] = {
      {"Food", ParameterType::Float},        {"Play", ParameterType::Float},   {"Wc", ParameterType::Float},
      {"Spavaj", ParameterType::Float},      {"udariuglavu", ParameterType::Float},
      {"brojacanim", ParameterType::Int},    {"Vrati", ParameterType::Trigger},
      {"PricaEnd", ParameterType::Trigger},  {"tokraj", ParameterType::Trigger}};
  for (const auto& [name, type] : expected) {
    SCOPED_TRACE(name);
    const int index = controller->findParameter(name);
    ASSERT_GE(index, 0);
    // The type is checked as well as the name, so a trigger kept as a plain number is caught here.
    EXPECT_EQ(controller->parameters()[size_t(index)].type, type);
  }
}

// ---------------------------------------------------------------- clips against the rig

TEST_F(PetOnStage, EveryCurveMovesABoneOfTheRig) {
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(built);
  const auto& bones = puppet->ownBones();
  // Collects every fault before comparing, so one run names them all. Being a set, it lists a path
  // once per clip even when several of its properties are animated.
  std::set<std::string> strays;
  for (const AnimationClip& clip : clips())
    for (const AnimationCurve& curve : clip.curves()) {
      engine::Transform* found = character.transform().find(curve.path());
      // The effects are no bones and would fail the next check, so they are let through first, but
      // only if the object really exists under the character.
      if (kPetEffects.contains(curve.path()) && found) continue;
      // Finding an object is not enough: it must also be one of the bones the puppet made, so a
      // curve that hits some other child is reported too.
      if (!found || std::find(bones.begin(), bones.end(), found) == bones.end())
        strays.insert(clip.name() + ": '" + curve.path() + "'");
    }
  EXPECT_EQ(strays, std::set<std::string>{});
  EXPECT_EQ(logLines(), std::vector<std::string>{}) << "binding every curve to the bones logs nothing";
}

TEST_F(CharacterContent, EveryClipKeysTheSameChannelsSoNoPoseOutlivesItsState) {
  ASSERT_NE(controller, nullptr);
  using Channels = std::set<std::pair<std::string, std::string>>;
  // A channel is a path together with a property, so the scale and the rotation of one bone count
  // as two.
  auto channelsOf = [](const AnimationClip& clip) {
    Channels channels;
    for (const AnimationCurve& c : clip.curves()) channels.insert({c.path(), c.property()});
    return channels;
  };
  Channels all;
  // The union over all clips is what each clip is measured against. A channel added to one clip
  // must therefore be added to all the others, or this test names each clip that lacks it.
  for (const AnimationClip& clip : clips()) all.merge(channelsOf(clip));
  // Guards the loop below, which would pass without checking anything if the controller had no
  // clips or no curves.
  EXPECT_GT(all.size(), 20u);
  for (const AnimationClip& clip : clips()) {
    std::vector<std::string> missing;
    const Channels own = channelsOf(clip);
    for (const auto& [path, property] : all)
      if (!own.contains({path, property})) missing.push_back(path + " " + property);
    EXPECT_EQ(missing, std::vector<std::string>{}) << clip.name();
  }
}

TEST_F(CharacterContent, ExactlyOneMouthShowsAtEveryMoment) {
  ASSERT_NE(controller, nullptr);
  for (const AnimationClip& clip : clips()) {
    std::vector<const AnimationCurve*> mouths;
    for (const char* m : {"mouth_smile", "mouth_open", "mouth_o", "mouth_sad"})
      if (const AnimationCurve* c = curveOf(clip, m, "active")) mouths.push_back(c);
    // A clip without one of the four curves fails here by name. With fewer curves the count below
    // could still come to 1 and hide the gap.
    ASSERT_EQ(mouths.size(), 4u) << clip.name();
    for (float t : frameTimes(clip)) {
      // Any value other than 0 counts as shown. Two mouths at once give 2 and a bare face gives 0,
      // and both fail.
      const auto shown = std::count_if(mouths.begin(), mouths.end(), [t](auto* c) { return c->valueAt(t, true) != 0; });
      ASSERT_EQ(shown, 1) << clip.name() << " at " << t << " s";
    }
  }
}

TEST_F(CharacterContent, APupilHidesWhileItsLidIsDownAndOnlyThen) {
  ASSERT_NE(controller, nullptr);
  for (const AnimationClip& clip : clips())
    for (const std::string side : {"right", "left"}) {
      const AnimationCurve* lid = curveOf(clip, "eyelid_" + side, "active");
      const AnimationCurve* lidScale = curveOf(clip, "eyelid_" + side, "scale.y");
      const AnimationCurve* pupil = curveOf(clip, "pupil_" + side, "active");
      // All three curves are needed below, so a missing one stops the test before a null pointer
      // is read.
      ASSERT_TRUE(lid && lidScale && pupil) << clip.name() << " " << side;
      for (float t : frameTimes(clip)) {
        const bool lidShown = lid->valueAt(t, true) != 0;
        const bool pupilHidden = pupil->valueAt(t, true) == 0;
        const std::string where = clip.name() + " " + side + " at " + std::to_string(t) + " s";
        // First direction: a shown lid that is far enough down must have its pupil hidden.
        if (lidShown && lidScale->valueAt(t) >= kLidCoversPupil) {
          ASSERT_TRUE(pupilHidden) << where;
        }
        if (pupilHidden) {
          // Other direction: a hidden pupil needs a lid that is shown and nearly down, or the eye
          // would be blank. The lower limit leaves room for a pupil that goes a moment before the
          // lid covers it.
          ASSERT_TRUE(lidShown && lidScale->valueAt(t) >= kLidNearlyDown) << where;
        }
      }
    }
}

TEST_F(CharacterContent, LoopingClipsEndWhereTheyBegin) {
  ASSERT_NE(controller, nullptr);
  for (const AnimationClip& clip : clips()) {
    if (!clip.loop()) continue;
    for (const AnimationCurve& c : clip.curves()) {
      if (c.property() == "active") continue;  // switching on and off is a step anyway
      // Rotation values are allowed a difference of 0.5 and the others 0.005. Anything larger
      // would show as a jump each time the clip starts over.
      const float tolerance = c.property().starts_with("rotation") ? 0.5f : 0.005f;
      EXPECT_NEAR(c.valueAt(0), c.valueAt(clip.length()), tolerance) << clip.name() << " " << c.path() << " "
                                                                      << c.property();
    }
  }
}

// ---------------------------------------------------------------- the pet alive

TEST_F(PetOnStage, IdleBreathesWithinASecond) {
  ASSERT_TRUE(built && controller);
  engine::Transform* belly = character.transform().find("body/belly");
  ASSERT_NE(belly, nullptr);
  // Both ends start from the present scale, so a belly that does not move gives a difference of
  // exactly 0 and fails.
  float low = belly->localScale().y, high = low;
  // Thirty ticks of a thirtieth make the second in the test's name.
  for (int i = 0; i < 30; ++i) {
    world.tick(kFrame);
    low = std::min(low, belly->localScale().y);
    high = std::max(high, belly->localScale().y);
  }
  EXPECT_EQ(anim->currentStateName(), "1_Idle");
  EXPECT_GT(high - low, 0.01f);
}

TEST_F(PetOnStage, EachLowNeedLeadsToItsIdleAndBack) {
  ASSERT_TRUE(built && controller);
  const std::pair<const char*, const char*> needs[] = {
      {"Food", "Hangry Iddle"}, {"Play", "Iddle Play"}, {"Wc", "Iddle WC"}, {"Spavaj", "Iddle Sleep"}};
  for (const auto& [parameter, idle] : needs) {
    SCOPED_TRACE(parameter);
    // One need at a time, and each is set back to 0 and seen to return to 1_Idle before the next.
    // Otherwise two low needs would overlap and the idle reached would not be certain.
    anim->SetFloat(parameter, 1);
    run(7);
    EXPECT_EQ(anim->currentStateName(), idle);
    anim->SetFloat(parameter, 0);
    run(7);
    EXPECT_EQ(anim->currentStateName(), "1_Idle");
  }
}

TEST_F(PetOnStage, EmptyIdleHoldsWhileEveryNeedIsLowAndEndsWhenOneRecovers) {
  ASSERT_TRUE(built && controller);
  setNeeds(1, 1, 1, 1);
  // The answer holds one name only if the state never changed in 12 seconds. Seeing the right
  // state at the end alone would miss a pet that left and came back.
  EXPECT_EQ(flowFrom("Empty Iddle", 12), std::vector<std::string>{"Empty Iddle"});
  // One satisfied need out of four is enough to end the empty idle.
  anim->SetFloat("Food", 0);
  run(6);
  EXPECT_EQ(anim->currentStateName(), "1_Idle");
}

TEST_F(PetOnStage, StatesFlowOnByThemselvesOrHoldUntilTheGameMovesOn) {
  ASSERT_TRUE(built && controller);
  using Flow = std::vector<std::string>;
  // Each row gives a state to play and every state seen in the next 10 seconds. A row that ends in
  // 1_Idle flows back by itself, and any other last name is where the pet stays. The two Stomach
  // Touch rows start alike and expect different flows, so their order matters: all rows run on one
  // pet, and the second touch goes straight back to idle.
  const std::pair<const char*, Flow> flows[] = {
      {"LevelUPiddle", {"LevelUPiddle", "1_Idle"}},
      {"Sleep Start", {"Sleep Start", "Sleep"}},
      {"Sleep", {"Sleep"}},
      {"Sleep Wake", {"Sleep Wake", "1_Idle"}},
      {"HeadTouchsleep", {"HeadTouchsleep", "Sleep"}},
      {"Settings", {"Settings"}},
      {"WCGO", {"WCGO", "wc ulazi"}},
      {"Get out wc", {"Get out wc", "1_Idle"}},
      {"Bathingiddle", {"Bathingiddle"}},
      {"Bathing", {"Bathing", "Bathing Iddle"}},
      {"Bathing end", {"Bathing end", "1_Idle"}},
      {"Iddleafter", {"Iddleafter"}},
      {"Shakesoap", {"Shakesoap", "Shake", "1_Idle"}},
      {"Eat First", {"Eat First", "EatFirstLoop", "1_Idle"}},
      {"NoEat", {"NoEat", "NoLag", "1_Idle"}},
      {"Eat Second", {"Eat Second", "EatSecond", "1_Idle"}},
      {"Eat Lag", {"Eat Lag", "1_Idle"}},
      {"HeadTouch", {"HeadTouch", "1_Idle"}},
      {"Fall", {"Fall", "1_Idle"}},
      {"Left Leg", {"Left Leg", "1_Idle"}},
      {"Left Leg2", {"Left Leg2", "1_Idle"}},
      {"Right Leg", {"Right Leg", "1_Idle"}},
      {"Right Leg2", {"Right Leg2", "1_Idle"}},
      {"Rep", {"Rep", "1_Idle"}},
      {"Cuddle", {"Cuddle", "Cuddle Iddle"}},
      {"Cuddle End", {"Cuddle End", "1_Idle"}},
      {"Stomach Touch", {"Stomach Touch", "Stomach Touch2", "1_Idle"}},
      {"Stomach Touch", {"Stomach Touch", "1_Idle"}},
      {"Trcanje", {"Trcanje"}},
      {"Tegovi", {"Tegovi"}},
      {"desno oko", {"desno oko", "1_Idle"}},
      {"levo oko", {"levo oko", "1_Idle"}},
      {"Wardrobe Iddle", {"Wardrobe Iddle", "1_Idle"}},
      {"sminka kapakL pocetna", {"sminka kapakL pocetna", "sminka kapakL iddle"}},
      {"sminka obrazD pocetna", {"sminka obrazD pocetna", "sminka obrazD iddle"}},
  };
  for (const auto& [state, flow] : flows) {
    SCOPED_TRACE(state);
    // Brings the pet back to the idle between rows, since several of them end in a state that
    // holds.
    anim->Play("1_Idle");
    world.tick(kFrame);
    EXPECT_EQ(flowFrom(state, 10), flow);
  }
}

TEST_F(PetOnStage, TheSecondHeadTouchOfAnEmptyPetSlumpsBackIntoTheEmptyIdle) {
  ASSERT_TRUE(built && controller);
  setNeeds(1, 1, 1, 1);
  // Set together with the four needs, and set back with them for the second half, so the same
  // state is played under both conditions and must end in a different idle each time.
  anim->SetFloat("udariuglavu", 1.5f);
  EXPECT_EQ(flowFrom("Head Touch2", 4), (std::vector<std::string>{"Head Touch2", "Empty Iddle"}));
  setNeeds(0, 0, 0, 0);
  anim->SetFloat("udariuglavu", 0);
  EXPECT_EQ(flowFrom("Head Touch2", 4), (std::vector<std::string>{"Head Touch2", "1_Idle"}));
}

TEST_F(PetOnStage, TokrajEndsTheMakeupAndTeethPoses) {
  ASSERT_TRUE(built && controller);
  for (const char* state : {"sminka usta pocetna", "sminka brise pocetna", "sminka kapakL pocetna", "sminka kapakD iddle",
                            "sminka obrazL iddle", "sminka obrazD pocetna", "brush start"}) {
    SCOPED_TRACE(state);
    anim->Play(state);
    // Only about six ticks, enough to see that the pose does not end by itself at once.
    run(0.2f);
    EXPECT_NE(anim->currentStateName(), "1_Idle") << "holds while the brush is on";
    anim->SetTrigger("tokraj");
    run(0.2f);
    EXPECT_EQ(anim->currentStateName(), "1_Idle");
    // A trigger left set would end the next pose of this loop as soon as it began, and the check
    // that it holds would fail.
    EXPECT_FALSE(anim->GetBool("tokraj")) << "used up by the way out";
  }
}

TEST_F(PetOnStage, TalkBackSetsAndClearsTheListeningModeThroughItsEvents) {
  ASSERT_TRUE(built && controller);
  // Added to the pet beside the sound player made by the fixture, after the animator has already
  // run one tick.
  TalkListener& talk = character.addComponent<TalkListener>();
  anim->Play("Listen");
  run(1);
  // At least one call is asked for here, while the end of the mode is counted exactly.
  EXPECT_GE(talk.listening, 1) << "listening starts the mode";
  EXPECT_EQ(talk.done, 0);
  anim->Play("Speak");
  run(3);
  EXPECT_EQ(anim->currentStateName(), "Speak") << "talks until the playback ends";
  EXPECT_EQ(talk.done, 0);
  anim->SetTrigger("PricaEnd");
  // One tick must be enough both to leave Speak and to fire the event that ends the mode, as the
  // two checks below are made right after it.
  world.tick(kFrame);
  EXPECT_EQ(anim->currentStateName(), "Speak End");
  EXPECT_EQ(talk.done, 1) << "the last word ends the mode";
  run(1);
  EXPECT_EQ(anim->currentStateName(), "1_Idle");
  // Still 1 once Speak End has run out, so going back to the idle does not end the mode a second
  // time.
  EXPECT_EQ(talk.done, 1);
}

TEST_F(PetOnStage, ListeningWithoutAnAnswerGivesUpAndEndsTheMode) {
  ASSERT_TRUE(built && controller);
  TalkListener& talk = character.addComponent<TalkListener>();
  anim->Play("Listen");
  run(25);
  EXPECT_EQ(anim->currentStateName(), "Listen") << "a long sentence is heard out";
  // Makes 32 seconds in all, so the pet has to give up somewhere between 25 and 32 seconds after
  // it began to listen.
  run(7);
  EXPECT_EQ(anim->currentStateName(), "1_Idle");
  EXPECT_EQ(talk.done, 1);
}
