/*
 * Builds an AnimatorController from a parsed JSON document, throwing at the first fault with a
 * message that says where it lies. read() takes parameters, clips and layers in that order,
 * because conditions look names up in parameters_ and states look clips up in clipIndex_, both
 * filled by the earlier steps. Within a layer the states come before the transitions for the same
 * reason. The small helpers fetch single values; those with a fallback use it only for an absent
 * key and still refuse a value of the wrong kind.
 */
#include "engine/animation/ControllerReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/Printable.h"

namespace engine {
namespace {
using nlohmann::json;

// Never returns, so callers need no return statement after it. A `where` of "layer 0" and a
// problem of "expected an object" give "layer 0: expected an object".
[[noreturn]] void fail(const std::string& where, const std::string& problem) {
  throw std::runtime_error(where.empty() ? problem : where + ": " + problem);
}

// A null pointer means the key is absent. A key whose value is a JSON null counts as present and
// then fails the caller's type test.
const json* optional(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const json& required(const json& object, const char* key, const std::string& where) {
  if (const json* value = optional(object, key)) return *value;
  fail(where, std::string("\"") + key + "\" is missing");
}

void expectObject(const json& value, const std::string& where) {
  if (!value.is_object()) fail(where, "expected an object");
}

const json& arrayOf(const json& object, const char* key, const std::string& where) {
  static const json empty = json::array();
  const json* value = optional(object, key);
  if (!value) return empty;
  if (!value->is_array()) fail(where, std::string("\"") + key + "\" must be an array");
  return *value;
}

std::string text(const json& object, const char* key, const std::string& where) {
  const json& value = required(object, key, where);
  if (!value.is_string()) fail(where, std::string("\"") + key + "\" must be a string");
  return value.get<std::string>();
}

std::string text(const json& object, const char* key, const std::string& where, std::string fallback) {
  return optional(object, key) ? text(object, key, where) : fallback;
}

// Whole numbers are accepted as well. The finite test catches values a float cannot hold: 1e39 is
// a valid JSON number but becomes infinity as a float.
float number(const json& object, const char* key, const std::string& where, float fallback) {
  const json* value = optional(object, key);
  if (!value) return fallback;
  if (!value->is_number()) fail(where, std::string("\"") + key + "\" must be a number");
  float result = value->get<float>();
  if (!std::isfinite(result)) fail(where, std::string("\"") + key + "\" must be a finite number");
  return result;
}

float nonNegative(const json& object, const char* key, const std::string& where, float fallback) {
  float value = number(object, key, where, fallback);
  if (value < 0) fail(where, std::string("\"") + key + "\" must not be negative");
  return value;
}

// A number written with a decimal point, even 2.0, is no integer to the parser and is refused. The
// range is tested as a double, which holds every 32-bit int exactly, before the value is narrowed:
// 3000000000 gives an error instead of a wrapped number.
int wholeNumber(const json& value, const char* key, const std::string& where) {
  if (!value.is_number_integer()) fail(where, std::string("\"") + key + "\" must be a whole number");
  double wide = value.get<double>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    fail(where, std::string("\"") + key + "\" lies outside the range of an int");
  return value.get<int>();
}

// Only true and false are accepted; 0, 1 and "true" are errors.
bool flag(const json& object, const char* key, const std::string& where, bool fallback) {
  const json* value = optional(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
  return value->get<bool>();
}

// Compares with parameterTypeName(), so reading and printing share one spelling. A new type must
// also join this list before files can use it.
ParameterType parameterType(const std::string& name, const std::string& where) {
  for (ParameterType type : {ParameterType::Float, ParameterType::Int, ParameterType::Bool, ParameterType::Trigger})
    if (name == parameterTypeName(type)) return type;
  fail(where, "unknown parameter type " + quote(name) + " (float, int, bool or trigger)");
}

// Sets just the field that the type uses and leaves the others at zero: a default of 3 for an Int
// gives integer 3 and number 0. The key is known to be present at the switch, so the fallbacks
// passed there are not used.
ParameterValue defaultValue(const json& parameter, ParameterType type, const std::string& where) {
  ParameterValue value;
  const json* given = optional(parameter, "default");
  if (!given) return value;
  switch (type) {
    case ParameterType::Float: value.number = number(parameter, "default", where, 0); break;
    case ParameterType::Int: value.integer = wholeNumber(*given, "default", where); break;
    case ParameterType::Bool:
    case ParameterType::Trigger: value.flag = flag(parameter, "default", where, false); break;
  }
  return value;
}

Interpolation interpolation(const json& object, const std::string& where, Interpolation fallback) {
  const json* value = optional(object, "interpolation");
  if (!value) return fallback;
  // A value that is not a string becomes an empty name, which matches no word and ends in the same
  // error as a misspelt one.
  std::string name = value->is_string() ? value->get<std::string>() : std::string();
  if (name == "linear") return Interpolation::Linear;
  if (name == "step" || name == "constant") return Interpolation::Step;
  fail(where, "\"interpolation\" must be \"linear\", \"step\" or \"constant\"");
}

// The comparison is exact, so "greater" in lower case is refused.
ConditionMode conditionMode(const std::string& name, const std::string& where) {
  static const std::pair<const char*, ConditionMode> modes[] = {
      {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals},
      {"NotEqual", ConditionMode::NotEqual}, {"If", ConditionMode::If},   {"IfNot", ConditionMode::IfNot}};
  for (const auto& [word, mode] : modes)
    if (name == word) return mode;
  fail(where, "unknown condition mode " + quote(name) + " (Greater, Less, Equals, NotEqual, If or IfNot)");
}

OpArg eventArgument(const json& event, const std::string& where) {
  const json* asInt = optional(event, "int");
  const json* asFloat = optional(event, "float");
  const json* asString = optional(event, "string");
  // Each comparison adds 0 or 1, so an event with both "int" and "string" sums to 2 and fails.
  // With none of the three, the function returns a default OpArg.
  if ((asInt != nullptr) + (asFloat != nullptr) + (asString != nullptr) > 1)
    fail(where, "an event carries at most one of \"int\", \"float\" and \"string\"");
  if (asInt) return wholeNumber(*asInt, "int", where);
  if (asFloat) return number(event, "float", where, 0);
  if (asString) return text(event, "string", where);
  return {};
}
}  // namespace

AnimatorController ControllerReader::read(const json& document, std::string name) {
  expectObject(document, "document");
  parameters_ = readParameters(document);
  std::vector<AnimationClip> clips = readClips(document);
  const json& layerList = arrayOf(document, "layers", "document");
  if (layerList.empty()) fail("document", "\"layers\" needs at least one layer");
  std::vector<AnimatorLayer> layers;
  for (size_t i = 0; i < layerList.size(); ++i) layers.push_back(readLayer(layerList[i], "layer " + std::to_string(i)));
  // parameters_ can be moved out only now, since reading the layers looked up every condition's
  // parameter in it.
  return AnimatorController(std::move(name), std::move(parameters_), std::move(layers), std::move(clips));
}

std::vector<AnimatorParameter> ControllerReader::readParameters(const json& document) {
  std::vector<AnimatorParameter> result;
  for (const json& p : arrayOf(document, "parameters", "document")) {
    // Until the name is known, messages identify the parameter by its position, which equals the
    // number already read.
    std::string where = "parameter " + std::to_string(result.size());
    expectObject(p, where);
    AnimatorParameter parameter;
    parameter.name = text(p, "name", where);
    where = "parameter " + quote(parameter.name);
    // Conditions name their parameter and take the first match, so a second one with the same name
    // could never be reached.
    for (const AnimatorParameter& earlier : result)
      if (earlier.name == parameter.name) fail(where, "named twice");
    parameter.type = parameterType(text(p, "type", where), where);
    parameter.defaultValue = defaultValue(p, parameter.type, where);
    result.push_back(std::move(parameter));
  }
  return result;
}

// The parser keeps an object's members sorted by name, so clips written as "walk", "idle" get the
// indices 1 and 0. States refer to clips by these indices, not by their order in the file.
std::vector<AnimationClip> ControllerReader::readClips(const json& document) {
  std::vector<AnimationClip> clips;
  const json* list = optional(document, "clips");
  if (!list) return clips;
  if (!list->is_object()) fail("document", "\"clips\" must be an object of named clips");
  for (const auto& [name, clip] : list->items()) {
    // Taken before push_back(), when the size is the index this clip is about to get.
    clipIndex_[name] = int(clips.size());
    clips.push_back(readClip(name, clip));
  }
  return clips;
}

AnimationClip ControllerReader::readClip(const std::string& name, const json& clip) {
  std::string where = "clip " + quote(name);
  expectObject(clip, where);
  float length = number(clip, "length", where, 0);
  if (!optional(clip, "length") || length <= 0) fail(where, "\"length\" must be a positive number of seconds");
  std::vector<AnimationCurve> curves;
  for (const json& curve : arrayOf(clip, "curves", where))
    curves.push_back(readCurve(curve, where + ", curve " + std::to_string(curves.size())));
  return AnimationClip(name, length, flag(clip, "loop", where, false), std::move(curves),
                       readEvents(clip, length, where));
}

AnimationCurve ControllerReader::readCurve(const json& curve, const std::string& where) {
  expectObject(curve, where);
  std::string path = text(curve, "path", where, "");
  std::string property = text(curve, "property", where);
  // The curve's own setting serves as the fallback for each of its keys, so a key needs
  // "interpolation" only where it differs.
  Interpolation fill = interpolation(curve, where, Interpolation::Linear);
  const json& keyList = arrayOf(curve, "keys", where);
  if (keyList.empty()) fail(where, "\"keys\" needs at least one key");
  // The first key decides whether the curve carries names or values, and the loop holds the others
  // to it. If that key is not an object, the loop reports it.
  bool named = keyList.front().is_object() && optional(keyList.front(), "name");
  std::vector<Keyframe> keys;
  for (const json& k : keyList) {
    std::string at = where + ", key " + std::to_string(keys.size());
    expectObject(k, at);
    Keyframe key;
    key.time = nonNegative(k, "time", at, 0);
    // Keys out of order are an error, not sorted. Equal times pass, and a key without "time" reads
    // as 0, so it is accepted only while the keys before it are at 0 too.
    if (!keys.empty() && key.time < keys.back().time) fail(at, "keys must be in time order");
    if (named != (optional(k, "name") != nullptr)) fail(at, "a curve's keys are either all values or all names");
    if (named) {
      key.name = text(k, "name", at);
    } else {
      // number() would quietly use its fallback for an absent value; required() makes that an
      // error.
      required(k, "value", at);
      key.value = number(k, "value", at, 0);
    }
    // Names cannot be blended, so a named key steps whatever its own or the curve's
    // "interpolation" says.
    key.interpolation = named ? Interpolation::Step : interpolation(k, at, fill);
    keys.push_back(std::move(key));
  }
  return AnimationCurve(std::move(path), std::move(property), std::move(keys), named);
}

std::vector<ClipEvent> ControllerReader::readEvents(const json& clip, float length, const std::string& where) {
  std::vector<ClipEvent> events;
  for (const json& e : arrayOf(clip, "events", where)) {
    std::string at = where + ", event " + std::to_string(events.size());
    expectObject(e, at);
    ClipEvent event;
    event.time = nonNegative(e, "time", at, 0);
    // An event exactly at the clip's length is still accepted.
    if (event.time > length) fail(at, "\"time\" lies beyond the clip's length");
    event.operation = text(e, "operation", at);
    if (event.operation.empty()) fail(at, "\"operation\" must name an operation");
    event.arg = eventArgument(e, at);
    events.push_back(std::move(event));
  }
  // Events may be listed in any order but leave here in time order, which ControllerBinary demands
  // when it reads them back. The stable sort keeps events of equal time in file order.
  std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return events;
}

AnimatorLayer ControllerReader::readLayer(const json& layer, const std::string& where) {
  expectObject(layer, where);
  AnimatorLayer result;
  result.name = text(layer, "name", where, "Base Layer");
  std::string at = "layer " + quote(result.name);
  result.weight = nonNegative(layer, "weight", at, 1);
  const json& stateList = arrayOf(layer, "states", at);
  if (stateList.empty()) fail(at, "\"states\" needs at least one state");
  for (const json& s : stateList) {
    // Reads everything but the transitions, whose targets may be states further down the list.
    result.states.push_back(readState(s, at, result.states.size()));
    // Compares the newest state with those before it. Names must be unique because findState() is
    // how the default state and the transition targets become indices.
    for (size_t i = 0; i + 1 < result.states.size(); ++i)
      if (result.states[i].name == result.states.back().name)
        fail(at, "state " + quote(result.states.back().name) + " named twice");
  }
  // Without the key, defaultState stays 0, the first state listed.
  if (optional(layer, "defaultState")) {
    std::string first = text(layer, "defaultState", at);
    result.defaultState = result.findState(first);
    if (result.defaultState < 0) fail(at, "default state " + quote(first) + " is not one of its states");
  }
  // Transitions last: they may point at any state of the layer.
  for (size_t i = 0; i < result.states.size(); ++i) {
    std::string stateAt = at + ", state " + quote(result.states[i].name);
    // Each entry of stateList gave exactly one state, so the same `i` finds a state and its JSON.
    result.states[i].transitions = readTransitions(arrayOf(stateList[i], "transitions", stateAt), result, false, stateAt);
  }
  result.anyState = readTransitions(arrayOf(layer, "anyState", at), result, true, at + ", any state");
  return result;
}

// `index` only serves messages until the name is read. A state without "clip" keeps -1 and has no
// motion, while a clip name that is not in clipIndex_ is an error.
AnimatorState ControllerReader::readState(const json& state, const std::string& layerAt, size_t index) {
  std::string where = layerAt + ", state " + std::to_string(index);
  expectObject(state, where);
  AnimatorState result;
  result.name = text(state, "name", where);
  std::string at = layerAt + ", state " + quote(result.name);
  if (optional(state, "clip")) {
    std::string clip = text(state, "clip", at);
    auto it = clipIndex_.find(clip);
    if (it == clipIndex_.end()) fail(at, "clip " + quote(clip) + " is not among the clips");
    result.clip = it->second;
  }
  result.speed = nonNegative(state, "speed", at, 1);
  for (const json& hook : arrayOf(state, "hooks", at)) {
    if (!hook.is_string()) fail(at, "\"hooks\" must list hook names");
    result.hooks.push_back(hook.get<std::string>());
  }
  return result;
}

// Serves both a state's own transitions and the layer's any-state ones. It needs the layer's full
// list of states, as targets are stored as indices into it.
std::vector<Transition> ControllerReader::readTransitions(const json& list, const AnimatorLayer& layer, bool anyState,
                                                          const std::string& where) {
  std::vector<Transition> result;
  for (const json& t : list) {
    std::string at = where + ", transition " + std::to_string(result.size());
    expectObject(t, at);
    Transition transition;
    std::string target = text(t, "to", at);
    transition.target = layer.findState(target);
    if (transition.target < 0) fail(at, "goes to unknown state " + quote(target));
    for (const json& c : arrayOf(t, "conditions", at))
      transition.conditions.push_back(readCondition(c, at + ", condition " + std::to_string(transition.conditions.size())));
    transition.hasExitTime = flag(t, "hasExitTime", at, false);
    transition.exitTime = nonNegative(t, "exitTime", at, 1);
    transition.duration = nonNegative(t, "duration", at, 0);
    // For a state's own transitions the key is not looked at and the value stays true.
    if (anyState) transition.canTransitionToSelf = flag(t, "canTransitionToSelf", at, true);
    if (transition.conditions.empty() && !transition.hasExitTime)
      fail(at, "needs conditions or an exit time, or it would fire on every frame");
    result.push_back(std::move(transition));
  }
  return result;
}

Condition ControllerReader::readCondition(const json& condition, const std::string& where) {
  expectObject(condition, where);
  Condition result;
  std::string name = text(condition, "parameter", where);
  auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const AnimatorParameter& p) { return p.name == name; });
  if (it == parameters_.end()) fail(where, "unknown parameter " + quote(name));
  // The position in parameters_ is also the index into the finished controller's parameters,
  // because the list is moved there unchanged.
  result.parameter = int(it - parameters_.begin());
  result.mode = conditionMode(text(condition, "mode", where), where);
  // AnimatorParameters::holds() picks the field to test mainly by the mode, so a mode that does
  // not fit would test a field this type leaves unused.
  if (!conditionModeFits(result.mode, it->type))
    fail(where, "mode " + text(condition, "mode", where) + " cannot test the " + parameterTypeName(it->type) + " parameter " +
                    quote(name));
  // An absent threshold counts as 0. If and IfNot test only the flag, so it has no effect on them.
  result.threshold = number(condition, "threshold", where, 0);
  return result;
}

}  // namespace engine
