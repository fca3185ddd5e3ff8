/*
 * Loads animator controllers from JSON and answers lookups in them. load tries the cache first,
 * then a background read started earlier for the same path, and then reads the file on the spot.
 * Parsing can be spared by a folder of results from earlier runs. The maps have no lock, so load,
 * loadInBackground, keepParsedIn and clearCache belong on one thread; a background job leaves the
 * maps alone and hands back a Parsed, whose error load logs.
 */
#include "engine/animation/AnimatorController.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/ControllerDiskCache.h"
#include "engine/animation/ControllerReader.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/RegularFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Failures stay in the cache as nullptr, so a broken file is reported once.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
  return loaded;
}

// A controller, or why it could not be read: made off the game's thread, logged on it.
struct Parsed {
  std::shared_ptr<const AnimatorController> controller;
  // Also empty when Resources could not give the text, since it has logged that itself.
  std::string error;
  bool unread = false;  // the file itself could not be read
};

// An entry lives from loadInBackground until load collects it or clearCache drops it.
std::map<std::string, BackgroundResult<Parsed>, std::less<>>& inFlight() {
  static std::map<std::string, BackgroundResult<Parsed>, std::less<>> loading;
  return loading;
}

Parsed parseJson(std::string_view json, std::string_view name) {
  const std::string shown(name);
  // Exceptions become text here because this may run on a background thread, where nothing is
  // logged. parse_error derives from std::exception, so it must be caught first to get its own
  // message.
  try {
    auto document = nlohmann::json::parse(json);
    return {std::make_shared<const AnimatorController>(ControllerReader().read(document, shown)), {}};
  } catch (const nlohmann::json::parse_error& e) {
    return {nullptr, "Animator controller '" + shown + "' is not valid JSON: " + e.what()};
  } catch (const std::exception& e) {
    return {nullptr, "Animator controller '" + shown + "' is broken: " + e.what()};
  }
}

std::optional<std::filesystem::path>& keptFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// A controller parsed in an earlier run is read back instead; one parsed now is kept for the
// next. A broken file is never kept, so its fault is told on every run.
Parsed parse(std::string_view json, std::string_view name, const std::optional<std::filesystem::path>& folder) {
  if (!folder) return parseJson(json, name);
  const ControllerDiskCache kept(*folder);
  // The hash is taken from the text, so an edited file is parsed again and not answered from its
  // old entry.
  const std::uint64_t source = contentHash(json);
  if (auto controller = kept.load(source, std::string(name)))
    return {std::make_shared<const AnimatorController>(std::move(*controller)), {}};
  Parsed parsed = parseJson(json, name);
  if (parsed.controller) kept.store(source, *parsed.controller);
  return parsed;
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

// A trigger can be tested for being set but not for being unset, and equality fits ints but not
// floats.
bool conditionModeFits(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::Greater:
    case ConditionMode::Less: return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual: return type == ParameterType::Int;
    case ConditionMode::If: return type == ParameterType::Bool || type == ParameterType::Trigger;
    case ConditionMode::IfNot: return type == ParameterType::Bool;
  }
  return false;
}

// With duplicate names the first state is found.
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
  if (auto coming = inFlight().find(path); coming != inFlight().end()) {
    Parsed parsed = coming->second.get();
    // The entry goes whatever the outcome. If the file was unread, control falls through to the
    // read below, where Resources logs the failure, so the job's own error text is not logged.
    inFlight().erase(coming);
    if (!parsed.unread) {
      if (!parsed.error.empty()) Log::error(parsed.error);
      loaded.emplace(std::string(path), parsed.controller);
      return parsed.controller;
    }
  }
  // Resources checks the path (it may come from save data) and logs a refused or missing file.
  std::optional<std::string> text = Resources::readText(path);
  Parsed parsed = text ? parse(*text, path, keptFolder()) : Parsed{};
  if (!parsed.error.empty()) Log::error(parsed.error);
  // Failures are stored too, even for a missing file, so a file added later is noticed after
  // clearCache and not before.
  loaded.emplace(std::string(path), parsed.controller);
  return parsed.controller;
}

void AnimatorController::loadInBackground(std::string_view path) {
  // The path is checked here because the job reads the file without going through
  // Resources::readText. A refused path gets no entry, so a later load still has it refused and
  // logged there.
  if (cache().contains(path) || inFlight().contains(path) || !Resources::isSafePath(path)) return;
  // As Resources::readText reads it: the same folder, the same limit.
  std::filesystem::path file = Resources::assetRoot() / std::string(path);
  // The job owns copies of the path, name and folder: the caller's string_view may be gone when it
  // runs, and keptFolder may have changed.
  inFlight().emplace(std::string(path), BackgroundWork::shared().post([file = std::move(file), name = std::string(path),
                                                                      folder = keptFolder()] {
    std::string error;
    const std::optional<std::string> text = RegularFile::read(file, Resources::kMaxTextBytes, error);
    return text ? parse(*text, name, folder) : Parsed{nullptr, error, true};
  }));
}

// Affects parses started from now on; jobs already posted keep the folder they captured. An empty
// optional turns keeping off.
void AnimatorController::keepParsedIn(std::optional<std::filesystem::path> folder) { keptFolder() = std::move(folder); }

// Uses neither the cache nor the kept folder, so each call parses anew, makes a separate
// controller and logs its own failure.
std::shared_ptr<const AnimatorController> AnimatorController::fromText(std::string_view json, std::string_view name) {
  Parsed parsed = parseJson(json, name);
  if (!parsed.error.empty()) Log::error(parsed.error);
  return parsed.controller;
}

const std::filesystem::path& AnimatorController::assetRoot() { return Resources::assetRoot(); }
// Animators keep their controllers alive through their shared pointers; a later load of the same
// path reads again and gives them no update.
void AnimatorController::clearCache() {
  cache().clear();
  inFlight().clear();
}

int AnimatorController::findParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return int(i);
  return -1;
}

// A negative clip number means the state has no clip. The pointer leads into clips_, so it is good
// for as long as the controller lives.
const AnimationClip* AnimatorController::clipOf(const AnimatorState& state) const {
  return state.clip < 0 ? nullptr : &clips_[size_t(state.clip)];
}

}  // namespace engine
