#include "engine/animation/AnimatorController.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/ControllerReader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Failures stay in the cache as nullptr, so a broken file is reported once.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
  return loaded;
}
}  // namespace

const char* parameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

int AnimatorLayer::findState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return int(i);
  return -1;
}

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers, std::vector<AnimationClip> clips)
    : name_(std::move(name)), parameters_(std::move(parameters)), layers_(std::move(layers)), clips_(std::move(clips)) {}

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view path) {
  auto& loaded = cache();
  auto it = loaded.find(path);
  if (it != loaded.end()) return it->second;
  // Resources checks the path (it may come from save data) and logs a refused or missing file.
  std::optional<std::string> text = Resources::readText(path);
  auto controller = text ? fromText(*text, path) : nullptr;
  loaded.emplace(std::string(path), controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::fromText(std::string_view json, std::string_view name) {
  std::string shown(name);
  try {
    auto document = nlohmann::json::parse(json);
    return std::make_shared<const AnimatorController>(ControllerReader().read(document, shown));
  } catch (const nlohmann::json::parse_error& e) {
    Log::error("Animator controller '" + shown + "' is not valid JSON: " + e.what());
  } catch (const std::exception& e) {
    Log::error("Animator controller '" + shown + "' is broken: " + e.what());
  }
  return nullptr;
}

const std::filesystem::path& AnimatorController::assetRoot() { return Resources::assetRoot(); }
void AnimatorController::clearCache() { cache().clear(); }

int AnimatorController::findParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return int(i);
  return -1;
}

const AnimationClip* AnimatorController::clipOf(const AnimatorState& state) const {
  return state.clip < 0 ? nullptr : &clips_[size_t(state.clip)];
}

}  // namespace engine
