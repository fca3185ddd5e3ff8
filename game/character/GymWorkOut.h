#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// The gym's two workouts, each started by its icon: a rested and fed pet runs on the treadmill
// or lifts the weights for a while, which raises play, costs 30 sleep and pays experience;
// a tired or hungry one gets a short hint instead.
class GymWorkOut : public engine::Component {
public:
  engine::GameObject* TegIcon = nullptr;
  engine::GameObject* TrakaIcon = nullptr;
  engine::GameObject* MaxPotion = nullptr;
  engine::GameObject* Character = nullptr;
  engine::GameObject* CameraGym = nullptr;
  engine::Vec3 CameraGymPositionRun{}, CameraGymRotatioRun{};
  engine::Vec3 CameraGymPositionNormal{}, CameraGymRotatioNormal{};
  engine::Vec3 GymRun{}, GymRunRotation{};
  engine::GameObject* Tegovi1 = nullptr;
  engine::GameObject* Tegovi2 = nullptr;

  static constexpr float kNeed = 30;
  static constexpr float kSleepCost = 30;
  static constexpr float kRunSeconds = 5;
  static constexpr float kWeightsSeconds = 9;
  static constexpr float kHintSeconds = 2;
  static constexpr const char* kRunState = "Trcanje";
  static constexpr const char* kWeightsState = "Tegovi";

  // The treadmill and the weights buttons.
  void Run();
  void PressTegici();
  engine::Routine Run(float vremence);
  engine::Routine Tegici(float vremence);
  engine::Routine Potion(float Time);
  // A drop of sweat runs down off the working pet.
  void Sweat();

  ENGINE_OPERATIONS(GymWorkOut, ::engine::makeOp("Run", static_cast<void (GymWorkOut::*)()>(&GymWorkOut::Run)),
                    ENGINE_OP(PressTegici), ENGINE_OP(Sweat))

private:
  // True when the workout may start (3 XP paid); shows the hint when the pet is too tired or hungry.
  bool startWorkout();
  // The effort every workout costs and pays at its start.
  void exert(float xp);
  void showIcons(bool shown);
  void setCamera(engine::Vec3 position, engine::Vec3 rotation);
  bool sweatLeft_ = false;  // the drops run down either side in turn
};

}  // namespace game
