#pragma once
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

// The parameter values of one animator, in the order of its controller's parameters.
class AnimatorParameters {
public:
  void reset(const std::vector<AnimatorParameter>& definitions);
  ParameterValue& operator[](int index) { return values_[size_t(index)]; }
  const ParameterValue& operator[](int index) const { return values_[size_t(index)]; }

  bool holds(const std::vector<Condition>& conditions) const;
  // A transition that fires uses up the triggers it tested.
  void consumeTriggers(const std::vector<Condition>& conditions);

private:
  bool holds(const Condition& condition) const;
  std::vector<ParameterValue> values_;
  std::vector<ParameterType> types_;
};

}  // namespace engine
