#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorBindings.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/StateHook.h"
#include "engine/core/Component.h"

namespace engine {

using StateHookFactory = std::function<std::unique_ptr<StateHook>()>;

// Plays a controller on its object: parameters, one current state per layer, clips moving
// the parts below the object, clip events calling the object's operations by name. The
// Animation system steps it once a frame, after the updates and routines.
class Animator : public Component {
public:
  // Play's default time: from the start, unless the state is already playing — then it runs on.
  static constexpr float kContinue = -std::numeric_limits<float>::infinity();

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Every layer goes back to its default state and every parameter to its default value.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // A wrong name or type is logged once per animator and otherwise ignored (getters answer 0).
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // also reads whether a trigger is set
  // Stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // The layer switches at this frame's animation step (the next frame's when called after
  // it); the last call of a frame wins. normalizedTime is where to start, 0.5 = halfway.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = kContinue);

  // State queries see a Play only after the animation step has applied it.
  const std::string& currentStateName(int layer = 0) const;
  bool isInState(std::string_view stateName, int layer = 0) const;
  // Passes of the current state's clip so far: 0.5 halfway through the first, 2.25 a quarter
  // into the third. A state without a clip counts one second as one pass.
  float normalizedTime(int layer = 0) const;
  int layerCount() const { return int(layers_.size()); }
  float speed() const { return speed_; }
  // Clips do not run backwards: a negative speed counts as 0.
  void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

  // Parts are looked up at the first step; call this after adding, renaming or moving parts.
  void rebind() { bindings_.clear(); }

  // Register hooks before the animators that use them are made.
  static void registerStateHook(std::string name, StateHookFactory factory);
  // This animator's first hook of type T, to wire it to the scene.
  template <class T>
  T* getStateHook() const {
    for (const auto& layer : hooks_)
      for (const auto& state : layer)
        for (const auto& hook : state)
          if (auto t = dynamic_cast<T*>(hook.get())) return t;
    return nullptr;
  }

  // Called by the Animation system.
  void step(float deltaTime);
  void partDestroyed(const Component& component);

  void onCreate() override;

private:
  struct LayerState {
    int state = 0;
    double time = 0;       // seconds the state has run, speeds applied
    double stepStart = 0;  // `time` before the last advance
    int pendingState = -1;
    float pendingTime = 0;
    bool entering = true;    // enter hooks due at the end of this step; transitions wait
    bool countStart = true;  // the next advance also fires events at its starting point
  };
  using HookList = std::vector<std::unique_ptr<StateHook>>;

  void install(std::shared_ptr<const AnimatorController> controller);
  void makeHooks(const AnimatorLayer& layer, std::vector<HookList>& out);
  void stepLayer(int layer, float deltaTime);
  void applyPlay(int layer);
  void takeTransition(int layer);
  bool exitTimeReached(int layer, const Transition& transition) const;
  void switchTo(int layer, int state, double time);
  void fireEvents(int layer);
  void runHooks(int layer);
  double lengthOf(int layer, int state) const;
  const AnimatorState& stateDef(int layer, int state) const;
  int parameterIndex(std::string_view name, ParameterType type) const;
  bool validLayer(int layer) const;
  void warnOnce(const std::string& line) const;
  std::string who() const;  // names the animator in log lines

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimatorController> deferredController_;
  bool hasDeferredController_ = false;
  AnimatorParameters parameters_;
  std::vector<LayerState> layers_;
  std::vector<std::vector<HookList>> hooks_;  // [layer][state]
  AnimatorBindings bindings_;
  float speed_ = 1;
  bool stepping_ = false;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
