/*
 * Keeps a list of pending calls and makes those that have come due. schedule resolves the name at
 * once, cancel only marks entries, and runDue makes the calls and then erases what is marked.
 * Entries hold raw owner pointers, so they must be cancelled before the component is freed.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Lets a call run a hair early: one due at 2.0 already runs at 1.999995.
constexpr double kTimeSlack = 1e-5;
}

void InvokeScheduler::schedule(Component& owner, std::string_view operation, float delay, float period) {
  const Operation* op = owner.operations().find(operation);
  if (!op) {
    Log::warning("Trying to invoke method " + std::string(operation) + " on '" + owner.gameObject().name() +
                 "' which has no such operation");
    return;
  }
  entries_.push_back({&owner, op, time_.time() + std::max(0.f, delay), period});
}

void InvokeScheduler::cancel(const Component& owner) {
  for (auto& e : entries_)
    if (e.owner == &owner) e.cancelled = true;
}

void InvokeScheduler::cancel(const Component& owner, std::string_view operation) {
  for (auto& e : entries_)
    if (e.owner == &owner && e.operation->name == operation) e.cancelled = true;
}

bool InvokeScheduler::isInvoking(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && !e.cancelled; });
}

bool InvokeScheduler::isInvoking(const Component& owner, std::string_view operation) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == &owner && !e.cancelled && e.operation->name == operation;
  });
}

void InvokeScheduler::runDue() {
  // Calls scheduled by a running operation land past count and wait for the next runDue.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].cancelled || time_.time() + kTimeSlack < entries_[i].due) continue;
    // A copy, because the operation may schedule more and reallocate entries_.
    Entry e = entries_[i];
    if (e.period < 0) {
      entries_[i].cancelled = true;
    } else {
      // Counts from the due time, not from now, so lateness doesn't add up: due 1.0, period 0.5,
      // run at 1.02, next at 1.5. The minimum keeps a zero period moving forward.
      entries_[i].due += std::max(e.period, 1e-4f);
    }
    e.operation->call(*e.owner, {});
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
