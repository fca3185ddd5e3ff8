#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, Seconds, RealSeconds, NextFrame, PhysicsStep, Until, EndOfFrame };

// What a suspended routine is waiting for; filled by the awaiter, read by the scheduler.
struct WaitState {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> until;
};

// A timed routine: a coroutine started by a component and resumed by its world.
// Write `Routine Foo() { ...; co_await wait::seconds(0.1f); ... }` and start it with
// `startRoutine(Foo())`.
class Routine {
public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Hands the frame over to the scheduler.
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace wait {

struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

// Game seconds; resumes on the first later frame at or after the time.
inline Awaiter seconds(float s) { return {{WaitKind::Seconds, s, {}}}; }
// Real (unscaled) seconds.
inline Awaiter real_seconds(float s) { return {{WaitKind::RealSeconds, s, {}}}; }
inline Awaiter next_frame() { return {{WaitKind::NextFrame, 0, {}}}; }
// Resumes after the next physics step, which may come in the same frame.
inline Awaiter physics_step() { return {{WaitKind::PhysicsStep, 0, {}}}; }
// Checked once a frame from the next frame on.
inline Awaiter until(std::function<bool()> pred) { return {{WaitKind::Until, 0, std::move(pred)}}; }
inline Awaiter end_of_frame() { return {{WaitKind::EndOfFrame, 0, {}}}; }

}  // namespace wait

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
