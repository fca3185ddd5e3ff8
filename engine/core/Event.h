#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An event that components raise and others listen to, bound in a scene builder or in code.
// A listener added with a handle can be taken off again by that handle.
template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;
  using Handle = uint32_t;  // 0: no listener

  Handle add(Handler handler) {
    if (!handler) return 0;
    listeners_.push_back({++lastHandle_, std::move(handler)});
    return lastHandle_;
  }
  void remove(Handle handle) {
    std::erase_if(listeners_, [handle](const Listener& l) { return l.handle == handle; });
  }
  void clear() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Listeners may add or remove listeners while it runs: those removed are not called, those
  // added wait for the next raise.
  void raise(Args... args) const {
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
      if (std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.handle == l.handle; }))
        l.handler(args...);
  }

private:
  struct Listener {
    Handle handle;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  Handle lastHandle_ = 0;
};

}  // namespace engine
