#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of one widget event (a click, a new value, the end of an edit).
template <class... Args>
class UiEvent {
public:
  using Handler = std::function<void(Args...)>;

  void add(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
  }
  void clear() { handlers_.clear(); }

  // Each handler is copied before the call, so a listener may add listeners or clear the
  // list without pulling the running one from under itself.
  void invoke(Args... args) const {
    for (size_t i = 0; i < handlers_.size(); ++i) {
      Handler handler = handlers_[i];
      handler(args...);
    }
  }

private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
