#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool" or "trigger", as the controller files write them.
const char* parameterTypeName(ParameterType type);

// A parameter's value; the field that counts follows the parameter's type (a trigger uses flag).
struct ParameterValue {
  float number = 0;
  int integer = 0;
  bool flag = false;
  bool operator==(const ParameterValue&) const = default;
};

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  ParameterValue defaultValue;
  bool operator==(const AnimatorParameter&) const = default;
};

enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };
// Whether a condition of that mode can test a parameter of that type.
bool conditionModeFits(ConditionMode mode, ParameterType type);

struct Condition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  bool operator==(const Condition&) const = default;
};

struct Transition {
  int target = 0;  // state index within the layer
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised: 1 = the end of the first pass of the clip
  // Kept for the content tools; the switch itself is instantaneous.
  float duration = 0;
  bool canTransitionToSelf = true;  // any-state transitions only
  bool operator==(const Transition&) const = default;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // index into the controller's clips, -1 for a state without motion
  float speed = 1;
  std::vector<std::string> hooks;
  std::vector<Transition> transitions;
  bool operator==(const AnimatorState&) const = default;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;  // 0 mutes the layer's curves; anything above lets them win over lower layers
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<Transition> anyState;
  int findState(std::string_view name) const;
  bool operator==(const AnimatorLayer&) const = default;
};

// A state machine description shared by every animator that plays it. Loaded once per
// path from the assets folder and never changed afterwards.
class AnimatorController {
public:
  AnimatorController(std::string name, std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers,
                     std::vector<AnimationClip> clips);

  // `path` is relative to the asset root of Resources ("anim/character.json"). A refused path
  // or a missing or broken file gives one log line and nullptr, also on later calls.
  static std::shared_ptr<const AnimatorController> load(std::string_view path);
  // Starts reading and parsing `path` on the background thread, so a large controller is
  // ready by the time a scene asks for it; the load() that asks takes it, waiting only for
  // what is left. A file the thread cannot read is loaded (and logged) by load() as ever.
  static void loadInBackground(std::string_view path);
  // Where controllers parsed from their files are kept for the next run (none: not kept).
  // Takes effect for loads started after it.
  static void keepParsedIn(std::optional<std::filesystem::path> folder);
  // Reads a controller from JSON text; on a fault logs one line naming `name` and answers nullptr.
  static std::shared_ptr<const AnimatorController> fromText(std::string_view json, std::string_view name);
  // The folder load() reads from: the asset root of Resources.
  static const std::filesystem::path& assetRoot();
  // Forgets every loaded controller (animators keep theirs alive).
  static void clearCache();

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  int findParameter(std::string_view name) const;
  // The clip a state plays, or nullptr.
  const AnimationClip* clipOf(const AnimatorState& state) const;
  bool operator==(const AnimatorController&) const = default;

private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::vector<AnimationClip> clips_;
};

}  // namespace engine
