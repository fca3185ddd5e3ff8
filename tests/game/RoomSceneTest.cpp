// The main scene gives the room manager every object, clip and material it switches.

#include <algorithm>

#include "RoomTestHouse.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace rooms_test {
namespace {

using game::RoomManager;
using engine::GameObject;

// Keeps the field's name beside its member pointer, because a pointer to member can't be printed
// and a failure has to say which field is empty.
struct Field {
  const char* name;
  GameObject* RoomManager::*object;
};

// Makes the text and the pointer from the same word, so a failure can't name one field while
// another was tested. A field renamed in the manager stops this from compiling.
#define ROOM_FIELD(name) Field{#name, &RoomManager::name}

// Holds only the fields of type GameObject*, which one member pointer type can cover. Buttons,
// marks, sounds and materials have other types and are checked one by one in the test.
constexpr Field kObjects[] = {
    ROOM_FIELD(PresvlacenjeRoom), ROOM_FIELD(HudIkoniceDole), ROOM_FIELD(Shadows), ROOM_FIELD(Wcznak),
    ROOM_FIELD(Zavesa), ROOM_FIELD(minigamehud), ROOM_FIELD(WarderobeCanvas), ROOM_FIELD(Tegovi1),
    ROOM_FIELD(Tegovi2), ROOM_FIELD(SleepPotion), ROOM_FIELD(TrakaIcon), ROOM_FIELD(TegoviIcon),
    ROOM_FIELD(GoToGymIcon), ROOM_FIELD(QuitPanel), ROOM_FIELD(Gift), ROOM_FIELD(Giftpanel), ROOM_FIELD(Character),
    ROOM_FIELD(MicObject), ROOM_FIELD(Volume), ROOM_FIELD(CoinsIcon), ROOM_FIELD(playHighLight),
    ROOM_FIELD(eatHighLight), ROOM_FIELD(wcHighLight), ROOM_FIELD(sleepHighLight), ROOM_FIELD(GymLight),
    ROOM_FIELD(livingRoom), ROOM_FIELD(Kitchen), ROOM_FIELD(BedRoom), ROOM_FIELD(WC), ROOM_FIELD(Gym),
    ROOM_FIELD(livingRoomArrangementCanvas), ROOM_FIELD(KitchenArrangementCanvas),
    ROOM_FIELD(BedRoomArrangementCanvas), ROOM_FIELD(WCArrangementCanvas), ROOM_FIELD(GymArrangmentCanvas),
    ROOM_FIELD(Supermarket), ROOM_FIELD(HUD), ROOM_FIELD(playCollider), ROOM_FIELD(eatCollider),
    ROOM_FIELD(headCollider), ROOM_FIELD(handColliderLeft), ROOM_FIELD(handColliderRight), ROOM_FIELD(footCollider),
    ROOM_FIELD(RepCollider), ROOM_FIELD(soapCollider), ROOM_FIELD(ArrangeIcon), ROOM_FIELD(WarderobeIcon),
    ROOM_FIELD(Open), ROOM_FIELD(Play), ROOM_FIELD(Guitar), ROOM_FIELD(Shower), ROOM_FIELD(ShowerEffect),
    ROOM_FIELD(MiniGamePanel), ROOM_FIELD(HudCanvas),
};

TEST_F(RoomHouse, EveryObjectTheRoomManagerSwitchesIsInTheScene) {
  startHouse();
  const RoomManager& r = room();
  for (const Field& field : kObjects) {
    const GameObject* object = r.*field.object;
    // Ends the test at the first empty field, because the next line reads the object's name
    // through this pointer.
    ASSERT_NE(object, nullptr) << field.name;
    // The search runs by name and must give back this very object, so a field pointing at
    // something outside the scene, or at a second object with a name already taken, fails. Hidden
    // objects have to be found too: in the living room the kitchen, for one, is inactive.
    EXPECT_EQ(game.world().findAny(object->name()), object) << field.name << " is an object of the scene";
  }
  for (const auto* button : {r.PlayButton, r.EatButton, r.WcButton, r.SleepButton, r.Prekidac})
    EXPECT_NE(button, nullptr);
  EXPECT_NE(r.CharacterNameTextField, nullptr);
  EXPECT_NE(r.After, nullptr);
  EXPECT_NE(r.vrata, nullptr);
  EXPECT_NE(r.konzola, nullptr);
  EXPECT_NE(r.ZavesaOtvorena, nullptr);
  EXPECT_NE(r.ZavesaZatvorena, nullptr);
  EXPECT_NE(r.GlobalAudioSource, nullptr);
  // Synthesised off the game's thread, each sound arrives whole and audible.
  for (const engine::AudioClip* clip :
       {r.MaleUrinating.get(), r.ShowerCurtainClose.get(), r.NexTRoom.get(), r.NextItem.get(), r.toiletFlush}) {
    // Checked with an assertion because the lines below read the clip's data, which needs a clip
    // that exists and has samples.
    ASSERT_TRUE(clip && clip->samples() > 0);
    // The clip's stated length must match the number of values really present, so a sound taken
    // over before it was finished shows up here.
    EXPECT_EQ(clip->data()->size(), size_t(clip->samples()));
    // One value other than zero is enough: this rules out a buffer of the right size that was
    // never filled, and says nothing about how the sound should be.
    EXPECT_TRUE(std::any_of(clip->data()->begin(), clip->data()->end(), [](int16_t s) { return s != 0; })) << clip->name();
  }
  for (const auto& material : {r.levooko, r.desnooko, r.desniobraz, r.leviobraz, r.usta}) EXPECT_NE(material, nullptr);
  EXPECT_FALSE(r.CharacterName.empty()) << "the scene names the pet";
}

// Each room has its own place for the pet; only the gym keeps the scale it came with.
TEST_F(RoomHouse, EveryRoomPutsThePetWhereTheRoomSays) {
  // The default WC meter of 60 is above 30, so the WC row below gets the standing pose by the
  // shower and not the toilet pose.
  startHouse();
  struct Case {
    void (RoomManager::*go)();
    engine::Vec3 RoomManager::*position;
    engine::Vec3 RoomManager::*scale;
    engine::Vec3 RoomManager::*rotation;
  };
  // The order of the last two rows matters. The gym sets position and rotation but no scale, so it
  // shows the scale of the room before it. The living room comes just before, which is why the
  // gym's row names the living room's scale; another order would need another scale there.
  for (const Case& c :
       {Case{&RoomManager::goToKitchen, &RoomManager::CharacterKitchenPostion, &RoomManager::CharacterKithchenScale,
             &RoomManager::CharacterKitchenRotation},
        Case{&RoomManager::goToWC, &RoomManager::CharacterWCPostion, &RoomManager::CharacterWCScale,
             &RoomManager::CharacterWCRotation},
        Case{&RoomManager::goToBedRoom, &RoomManager::CharacterBedRoomPostion, &RoomManager::CharacterBedRoomScale,
             &RoomManager::CharacterBedRoomRotation},
        Case{&RoomManager::gotoPresvlacenje, &RoomManager::PresvlacenjePostion, &RoomManager::PresvlacenjeScale,
             &RoomManager::PresvlacenjeRotation},
        Case{&RoomManager::goToLivingRoom, &RoomManager::CharacterLivingRoomPostion,
             &RoomManager::CharacterLivingRoomScale, &RoomManager::CharacterLivingRoomRotation},
        Case{&RoomManager::goToGym, &RoomManager::GymRPosition, &RoomManager::CharacterLivingRoomScale,
             &RoomManager::GymRotation}}) {
    (room().*c.go)();
    const engine::Transform& pet = room().Character->transform();
    // Position and scale are compared by distance with a small tolerance, since values that went
    // through the transform may come back with rounding.
    EXPECT_NEAR(engine::Vec3::distance(pet.position(), room().*c.position), 0, 1e-4);
    EXPECT_NEAR(engine::Vec3::distance(pet.localScale(), room().*c.scale), 0, 1e-4);
    // Compares the angle between the two orientations, not the three Euler numbers, because
    // different triples can describe the same rotation: a turn of 0 and one of 360 degrees are
    // equal.
    EXPECT_LT(engine::Quat::angle(pet.rotation(), engine::Quat::euler(room().*c.rotation)), 0.01f);
  }
}

}  // namespace
}  // namespace rooms_test
