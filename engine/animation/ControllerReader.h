#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Turns the JSON form of a controller (docs/animation-format.md) into a controller, checking
// every reference on the way. A fault throws std::runtime_error with a message that says
// where in the document it is and what is wrong.
class ControllerReader {
public:
  AnimatorController read(const nlohmann::json& document, std::string name);

private:
  std::vector<AnimatorParameter> readParameters(const nlohmann::json& document);
  std::vector<AnimationClip> readClips(const nlohmann::json& document);
  AnimationClip readClip(const std::string& name, const nlohmann::json& clip);
  AnimationCurve readCurve(const nlohmann::json& curve, const std::string& where);
  std::vector<ClipEvent> readEvents(const nlohmann::json& clip, float length, const std::string& where);
  AnimatorLayer readLayer(const nlohmann::json& layer, const std::string& where);
  AnimatorState readState(const nlohmann::json& state, const std::string& layerAt, size_t index);
  std::vector<Transition> readTransitions(const nlohmann::json& list, const AnimatorLayer& layer, bool anyState,
                                          const std::string& where);
  Condition readCondition(const nlohmann::json& condition, const std::string& where);

  std::vector<AnimatorParameter> parameters_;
  std::map<std::string, int, std::less<>> clipIndex_;
};

}  // namespace engine
