/*
 * Declares the queue behind Component::invoke and invokeRepeating, timed by the clock given at
 * construction.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct Operation;
class Time;

// Delayed and repeated calls of operations by name.
class InvokeScheduler {
public:
  explicit InvokeScheduler(const Time& time) : time_(time) {}

  // period < 0 means a single call.
  void schedule(Component& owner, std::string_view operation, float delay, float period);
  void cancel(const Component& owner);
  void cancel(const Component& owner, std::string_view operation);
  bool isInvoking(const Component& owner) const;
  bool isInvoking(const Component& owner, std::string_view operation) const;
  void runDue();

private:
  struct Entry {
    Component* owner;
    const Operation* operation;
    // Double, because a float near 10000 seconds steps by about 0.001, too coarse for the shortest
    // periods.
    double due;
    float period;
    // Marking instead of erasing lets an operation cancel calls while runDue is walking the list.
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Entry> entries_;
};

}  // namespace engine
