#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/base/IGameManager.h"
#include "game/base/RoomView.h"
#include "game/rooms/RoomHud.h"
#include "game/rooms/RoomPanels.h"
#include "game/rooms/RoomPoses.h"
#include "game/rooms/RoomProps.h"
#include "game/rooms/Rooms.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Collider2D;
class Button;
class GameObject;
class InputField;
class ParticleEmitter;
class Transform;
struct Material;
}  // namespace engine

namespace game {

class Settingspan;

// Moves the pet between the rooms of the house: shows the room's group and hides the others,
// puts the pet at the room's pose, switches the HUD icons and touch areas that make sense
// there, plays a short sound and remembers the room for the next start. It also reads the
// back key, runs the quit panel and closes the mini-game panel, and offers small services
// (talk-back hand-off, sleeping effect, curtain, name) to the rest of the house.
//
// Every room operation runs within one frame. The current room is the room group that is
// shown; `lastLoadedRoom` only records it.
class RoomManager : public engine::Component,
                    public IGameManager,
                    public RoomView,
                    public RoomPoses,
                    public RoomHud,
                    public RoomProps,
                    public RoomPanels {
public:
  static constexpr const char* kLastRoomKey = "lastLoadedRoom";
  static constexpr const char* kFirstLaunchKey = "firstLaunch";

  static RoomManager* instance;
  static void resetStatics() { instance = nullptr; }

  // ---- scene data. What the folders below read is in RoomView; the rest is grouped by kind
  // in RoomPoses, RoomHud, RoomProps and RoomPanels, the fields keeping their names.
  std::string CharacterName;
  std::shared_ptr<engine::AudioClip> MaleUrinating;
  std::shared_ptr<engine::AudioClip> ShowerCurtainClose;
  std::shared_ptr<engine::AudioClip> NexTRoom;
  std::shared_ptr<engine::AudioClip> NextItem;
  // The pet's face materials, coloured by the makeup scene.
  std::shared_ptr<engine::Material> levooko;
  std::shared_ptr<engine::Material> desnooko;
  std::shared_ptr<engine::Material> desniobraz;
  std::shared_ptr<engine::Material> leviobraz;
  std::shared_ptr<engine::Material> usta;
  engine::Animator* _anim = nullptr;

  // ---- state
  engine::GameObject* currentArrangementCanvas = nullptr;
  Rooms lastLoadedRoom = Rooms::LivingRoom;

  void setToiletFlush(std::shared_ptr<engine::AudioClip> clip);
  // The room buttons as the current room and a toilet visit want them, after a lock is lifted.
  void refreshRoomButtons();

  // ---- start-up and persistence
  void Startup() override;
  ManagerStatus status() const override { return status_; }
  void LoadLastRoom();
  engine::Routine LoadLastRoom1(float time);
  // Stores lastLoadedRoom and flushes the store at once.
  void SaveLastRoom();

  // ---- the room operations
  void goToLivingRoom();
  void goToKitchen();
  void goToWC() override;
  void goToBedRoom();
  void goToGym();
  void goToSupermarket();
  // The wardrobe corner keeps the stored room, so the app reopens where the player came from.
  void gotoPresvlacenje();

  // ---- back key, quit panel and the mini-game panel's exit
  // Every frame: the back key asks for the exit advert, or held in the shop goes back to the kitchen.
  void ButtonFunctions();
  // 0 cancels the quit panel; anything else opens it (the plugin had no exit advert).
  void EDQuit(int i);
  void NoQuit();
  void Quit();
  void Exit();
  void KonzolaGasi();
  void KonzolaPali();
  engine::Routine WaithSupermarket(float time);
  engine::Routine WaithFalse(float time);

  // ---- services for the rest of the house
  // The recorder heard the player: the pet listens a moment later.
  void Listen();
  void Speak();
  void EndSpeak();
  // The after-shower sparkle: on a second later if the pet is still in its bath states.
  engine::Routine check();
  void Partikal(bool after);
  // Leftover soap bubbles go invisible and untouchable.
  void DestroySapunica();
  // The sleeping effect starts `time` seconds later, if the pet still sleeps in the bedroom.
  void Waith(float time);
  void StartZ();
  void Slip();
  void DestroyZEf() override;
  // Drops every pending delayed call (the sleeping effect's repetition).
  void Cancel();
  void ZatvorenaZavesa();
  void BuZavesa();
  void NextItem_func();
  void LoadName();
  void SaveName();
  void gotosminka();

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;
  void onFocus(bool focused) override;
  void onDisable() override;
  // The next house's room manager becomes the instance; none dangles meanwhile.
  void onDestroy() override;

  ENGINE_OPERATIONS(RoomManager, ENGINE_OP(goToLivingRoom), ENGINE_OP(goToKitchen), ENGINE_OP(goToWC),
                    ENGINE_OP(goToBedRoom), ENGINE_OP(goToGym), ENGINE_OP(goToSupermarket),
                    ENGINE_OP(gotoPresvlacenje), ENGINE_OP(LoadLastRoom), ENGINE_OP(SaveLastRoom), ENGINE_OP(EDQuit),
                    ENGINE_OP(NoQuit), ENGINE_OP(Quit), ENGINE_OP(Exit), ENGINE_OP(KonzolaGasi),
                    ENGINE_OP(KonzolaPali), ENGINE_OP(Listen), ENGINE_OP(Speak), ENGINE_OP(EndSpeak),
                    ENGINE_OP(Partikal), ENGINE_OP(DestroySapunica), ENGINE_OP(Waith), ENGINE_OP(StartZ),
                    ENGINE_OP(Slip), ENGINE_OP(DestroyZEf), ENGINE_OP(Cancel), ENGINE_OP(ZatvorenaZavesa),
                    ENGINE_OP(BuZavesa), ENGINE_OP(NextItem_func), ENGINE_OP(LoadName), ENGINE_OP(SaveName),
                    ENGINE_OP(gotosminka))

private:
  // What entering a room sets up: its group shown and the others hidden, its highlight, the
  // arrangement canvas its furniture uses, the stored room, its own room button, and the pet's
  // pose there. A field of none: every highlight off, no canvas, every room button works, the
  // pet keeps its scale or turn.
  struct RoomLayout {
    Rooms room;
    void (RoomManager::*open)();
    engine::GameObject* RoomManager::*group;
    engine::GameObject* RoomManager::*highlight;
    engine::GameObject* RoomManager::*arrangementCanvas;
    engine::Button* RoomManager::*button;
    engine::Vec3 RoomManager::*position;
    engine::Vec3 RoomManager::*scale;
    engine::Vec3 RoomManager::*rotation;
  };
  // None for the wardrobe corner and unknown numbers.
  static const RoomLayout* findLayout(Rooms room);
  enum class RoomButtons { Set, Leave };
  // The steps every room operation ends with, from the room's layout.
  void enterRoom(Rooms room, RoomButtons buttons = RoomButtons::Set);
  void takeRoomPose(Rooms room);
  engine::Button* buttonOf(Rooms room) const;

  // Steps the room operations share.
  void hideArrangementPanels();
  static void banner();
  static void interstitial();
  static void voice(bool on);
  void wakeUpStep();
  void idleChoice();
  void clearSleepEffects();
  void roomSound();
  void pose(engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation);
  void placeCharacter(engine::Vec3 position);
  void scaleCharacter(engine::Vec3 scale);
  void turnCharacter(engine::Vec3 rotation);
  void touchAreas(bool all, bool eat);
  void showRoomGroup(engine::GameObject* room);
  void highlight(engine::GameObject* on);
  // Every room button takes the player somewhere except the current room's (none: all do).
  void roomButtonsExcept(engine::Button* current);
  void setRoomButtons(bool interactable);
  void record(Rooms room);
  void playOnPet(const char* state);
  void setCurtain(const engine::Transform* mark);
  void setKonzola(bool enabled);
  void showGiftWhenVideoReady();
  void closeArrangementCanvases();

  bool paused() const { return OpenPause; }
  bool onToilet() const;
  bool awake() const;
  bool allNeedsEmpty() const;
  static bool arrangementOn();
  static bool wardrobeOn();
  static bool shown(const engine::GameObject* object);

  void openRoom(Rooms room);
  // A room asked for under the quit panel waits for the panel to close: the panel stays in
  // charge, and the room shown afterwards is the one stored.
  bool deferUnderQuitPanel(Rooms room);
  void runDeferredRoom();
  // Escape closes the topmost panel; true when there was one.
  bool closeTopPanel();
  void loadMakeupColours();
  void goToToilet();
  void restoreRoomAfterPause();

  engine::Routine slusaj();
  engine::Routine SlipRoutine();
  engine::Routine WaithRoutine(float time);

  ManagerStatus status_ = ManagerStatus::Shutdown;
  std::shared_ptr<engine::AudioClip> toiletFlushClip_;
  std::optional<Rooms> deferredRoom_;
};

}  // namespace game
