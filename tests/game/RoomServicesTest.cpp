// The room manager's small services: talk-back hand-off, after-shower sparkle, soap bubbles,
// the sleeping effect, the curtain, the browsing sound, the name and the makeup scene.

#include <algorithm>

#include "RoomTestHouse.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "game/needs/SleepManager.h"
#include "game/rooms/SleepingZ.h"

namespace rooms_test {
namespace {

using game::Rooms;

// Z's at rest in the pool are not counted: after a long sleep the test below expects three here
// while the pool may hold four.
size_t sleepingZs(engine::World& world) { return world.findAllWithTag(game::SleepingZ::kTag).size(); }

struct SparkleCase {
  const char* state;
  bool sparkles;
};

TEST_F(RoomHouse, TheAfterShowerSparkleComesOnASecondLaterOnlyInTheBathStates) {
  startHouse();
  engine::Animator& anim = game.animator();
  anim.setSpeed(0);  // hold each state where it is
  for (const SparkleCase& c : {SparkleCase{"Shake", true}, SparkleCase{"Bathing Iddle", true},
                               SparkleCase{"Bathing end", true}, SparkleCase{"1_Idle", false}}) {
    anim.Play(c.state);
    // The state requested by Play is applied by this frame, so the routine started below sees the
    // state of the case and not the one before it.
    game.step(1);
    // Switched on by hand, so that the routine's first act, switching it off, can be seen.
    room().After->setEmitting(true);
    room().startRoutine(room().check(), "check");
    EXPECT_FALSE(room().After->emitting()) << c.state << ": off at once";
    // The two runs stand on either side of the one-second mark: 0.95 s is too early, and 0.1 s
    // more makes 1.05 s.
    game.run(0.95f, 0.05f);
    EXPECT_FALSE(room().After->emitting()) << c.state << ": not before the second";
    game.run(0.1f, 0.05f);
    EXPECT_EQ(room().After->emitting(), c.sparkles) << c.state;
  }
}

TEST_F(RoomHouse, TheSleepingEffectRepeatsWhileThePetSleepsInTheBedroomAndStopsWhenFullOrWoken) {
  startHouse({.room = int(Rooms::BedRoom)});
  game.player().isAwake = false;  // the light went off
  game::SleepManager& sleep = game.sleep();

  // A full meter is tried first, while nothing repeats yet, so any repeating call or Z found here
  // could only come from StartZ itself.
  sleep.value = 100;
  room().StartZ();
  EXPECT_FALSE(room().isInvoking("Slip")) << "a full sleep meter cancels instead";
  EXPECT_EQ(sleepingZs(game.world()), 0u);

  sleep.value = 50;
  // Starts the effect after the given second: nothing at 0.95 s, and the first Z by 1.05 s.
  room().Waith(1);
  game.run(0.95f, 0.05f);
  EXPECT_EQ(sleepingZs(game.world()), 0u);
  game.run(0.1f, 0.05f);
  EXPECT_TRUE(room().isInvoking("Slip"));
  EXPECT_EQ(sleepingZs(game.world()), 1u);
  game.run(0.7f, 0.05f);
  EXPECT_EQ(sleepingZs(game.world()), 2u) << "one more every 0.7 s";
  // A long sleep: each Z rests after 2.1 s and the next one is a resting Z again.
  game.run(7, 0.05f);
  // A Z lasts 2.1 s and a new one comes every 0.7 s, so three are visible at a time however long
  // the sleep goes on.
  EXPECT_EQ(sleepingZs(game.world()), 3u);
  const engine::GameObject* pool = game.world().find(game::SleepingZ::kPoolName);
  ASSERT_NE(pool, nullptr);
  // Seven more seconds bring about ten new Z's. With three in the air and one spare, four objects
  // are enough if the resting ones are used again.
  EXPECT_LE(pool->transform().childCount(), 4u) << "a sleeping pet makes no new objects for its Z's";
  float lowest = 1e9f, highest = -1e9f;
  for (const engine::Transform* z : pool->transform().children()) {
    // A resting Z keeps the place where it stopped, which would spoil the measured spread.
    if (!z->gameObject().activeSelf()) continue;
    lowest = std::min(lowest, z->position().y);
    highest = std::max(highest, z->position().y);
  }
  EXPECT_LE(highest - lowest, game::SleepingZ::kRise.y * game::SleepingZ::kLifetime + 0.01f)
      << "a Z used again starts at the pet's head, not where it rested";

  // Two calls are needed: one removes the Z's already in the air, the other stops the repetition
  // that would make more. The 1.5 s run afterwards is longer than two intervals of 0.7 s, so a
  // repetition still alive would show.
  room().DestroyZEf();
  room().Cancel();
  game.step(1);
  EXPECT_EQ(sleepingZs(game.world()), 0u);
  game.run(1.5f, 0.05f);
  EXPECT_EQ(sleepingZs(game.world()), 0u);
}

TEST_F(RoomHouse, AnEmptyNameIsStoredAsItIsAndShownOnTheNextLoad) {
  startHouse();
  engine::GameObject& field = game.world().createObject("CharacterNameTextField", &room().HudCanvas->transform());
  auto& input = field.addComponent<engine::InputField>();
  room().CharacterNameTextField = &input;
  input.setText("");
  room().SaveName();
  EXPECT_TRUE(game.prefs().hasKey("CharacterName"));
  // The fallback differs from the empty string, so a name that was never stored can't pass for one
  // stored empty.
  EXPECT_EQ(game.prefs().getString("CharacterName", "unset"), "");

  // Another text is put into the field first, so LoadName has to overwrite it with the empty name
  // and can't treat empty as nothing to load.
  input.setText("Bibi");
  room().LoadName();
  EXPECT_EQ(room().CharacterName, "");
  EXPECT_EQ(input.text(), "");
}

TEST_F(RoomHouse, ThePetListensATenthOfASecondAfterThePlayerIsHeardAndSpeaksUntilTold) {
  startHouse();
  room().Listen();
  // petState itself runs one frame, so this check falls inside the tenth of a second, and the run
  // below carries the time past its end.
  EXPECT_NE(petState(), "Listen");
  game.run(0.1f, 0.05f);
  EXPECT_EQ(petState(), "Listen");
  room().Speak();
  EXPECT_EQ(petState(), "Speak");
  room().EndSpeak();
  EXPECT_TRUE(game.animator().GetBool("PricaEnd"));
}

TEST_F(RoomHouse, LeftoverSoapBubblesGoInvisibleAndUntouchableButStay) {
  startHouse({.room = int(Rooms::WC)});
  engine::GameObject& bubble = game.world().createObject("Bubble", &room().WC->transform());
  bubble.setTag("sope-sphere");
  auto& look = bubble.addComponent<engine::SpriteRenderer>();
  auto& touch = bubble.addComponent<engine::BoxCollider>(engine::Vec3{0.7f, 0.7f, 0.7f});
  game.step(1);
  // Enters the WC again with a bubble present, to show that the hiding belongs to the other rooms'
  // entries.
  room().goToWC();
  EXPECT_TRUE(look.enabled()) << "the WC leaves the bubbles alone";
  room().goToKitchen();
  // Both components can still be read through these references because the bubble is only switched
  // off, not destroyed.
  EXPECT_FALSE(look.enabled());
  EXPECT_FALSE(touch.enabled());
  EXPECT_FALSE(bubble.isDestroyed());
}

TEST_F(RoomHouse, TheCurtainMovesBetweenItsMarksAndTheBrowsingSoundPlaysSoftly) {
  startHouse();
  const engine::Transform& curtain = room().Zavesa->transform();
  room().ZatvorenaZavesa();
  // Exact equality is right here, since the curtain is placed straight on the mark and does not
  // glide towards it.
  EXPECT_EQ(curtain.position(), room().ZavesaZatvorena->position());
  room().BuZavesa();
  EXPECT_EQ(curtain.position(), room().ZavesaOtvorena->position());

  room().NextItem_func();
  EXPECT_EQ(room().GlobalAudioSource->clip(), room().NextItem);
  EXPECT_FLOAT_EQ(room().GlobalAudioSource->volume(), 0.3f);
  EXPECT_TRUE(room().GlobalAudioSource->isPlaying());
}

TEST_F(RoomHouse, LeavingTheAppRecordsTheRoomAndTheFirstLaunchAndOpensTheCurtain) {
  startHouse({.room = int(Rooms::WC), .wc = 80});
  room().ZatvorenaZavesa();
  // startHouse stored this key, so it is removed to prove that losing the focus writes it again.
  // The curtain is closed above for the same reason.
  game.prefs().deleteKey("firstLaunch");
  game.loseFocus();
  EXPECT_EQ(game.prefs().getInt("firstLaunch"), 1);
  EXPECT_EQ(game.prefs().getInt("lastLoadedRoom"), int(Rooms::WC));
  EXPECT_EQ(room().Zavesa->transform().position(), room().ZavesaOtvorena->position());
  EXPECT_EQ(game.animator().currentStateName(), "Settings");
}

TEST_F(RoomHouse, TheMakeupButtonReplacesTheHouseWithTheMakeupScene) {
  // The makeup scene is registered under 7, the index checked below, with a single named object
  // that shows its builder really ran.
  game.world().registerScene(7, "Makeup", [](engine::World& world) { world.createObject("MakeupRoot"); });
  startHouse();
  room().gotosminka();
  // The change of scene is carried out by the next frame, so the new index and object are looked
  // for only after it.
  game.step(1);
  EXPECT_EQ(game.world().activeSceneIndex(), 7);
  EXPECT_NE(game.world().findAny("MakeupRoot"), nullptr);
}

}  // namespace
}  // namespace rooms_test
