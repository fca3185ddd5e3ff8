/*
 * Holds parameter values and types in two parallel lists, filled by reset(), so that one condition
 * index finds both when holds() tests a transition and consumeTriggers() clears the triggers it
 * used.
 */
#include "engine/animation/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::reset(const std::vector<AnimatorParameter>& definitions) {
  values_.clear();
  types_.clear();
  for (const AnimatorParameter& p : definitions) {
    values_.push_back(p.defaultValue);
    types_.push_back(p.type);
  }
}

bool AnimatorParameters::holds(const std::vector<Condition>& conditions) const {
  for (const Condition& c : conditions)
    if (!holds(c)) return false;
  // An empty list holds, which lets a transition with only an exit time pass.
  return true;
}

// The index is not checked here, so conditions must belong to the controller whose definitions
// went to reset().
bool AnimatorParameters::holds(const Condition& c) const {
  const ParameterValue& v = values_[size_t(c.parameter)];
  float number = types_[size_t(c.parameter)] == ParameterType::Int ? float(v.integer) : v.number;
  switch (c.mode) {
    case ConditionMode::Greater: return number > c.threshold;
    case ConditionMode::Less: return number < c.threshold;
    case ConditionMode::Equals: return number == c.threshold;
    case ConditionMode::NotEqual: return number != c.threshold;
    case ConditionMode::If: return v.flag;
    case ConditionMode::IfNot: return !v.flag;
  }
  return false;
}

void AnimatorParameters::consumeTriggers(const std::vector<Condition>& conditions) {
  for (const Condition& c : conditions)
    if (types_[size_t(c.parameter)] == ParameterType::Trigger) values_[size_t(c.parameter)].flag = false;
}

}  // namespace engine
