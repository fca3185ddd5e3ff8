#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, Seconds, RealSeconds, NextFrame, PhysicsStep, Until, EndOfFrame, Ended };

// What a suspended routine is waiting for; filled by the awaiter, read by the scheduler.
struct WaitState {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> until;
  uint64_t routine = 0;  // the routine whose end an Ended wait waits for
};

// A timed routine: a coroutine started by a component and resumed by its world.
// Write `Routine Foo() { ...; co_await wait::seconds(0.1f); ... }` and start it with
// `startRoutine(Foo())`.
//
// A routine can await another one: `co_await Walk();` runs Walk's first step at once and
// goes on after Walk's last, so a sequence of steps needs no flag saying which step runs.
// The awaited routine belongs to the awaiting one: stopping the outer routine (or
// deactivating its owner) destroys both. So await only routines of the same component (or of
// one that outlives it); another component's routine is started by that component and waited
// for with `wait::ended`, and dies with its own owner.
class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // At its end an awaited routine hands the thread straight back to the routine awaiting it.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // Frames come from a store kept for reuse (engine/core/RoutineFrames.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    WaitState wait;
    Handle awaiting;  // the routine this one waits on; it runs in this one's place
    Handle caller;    // the routine waiting on this one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  // `co_await routine`: the awaiter owns the awaited frame, so it dies with the awaiting one.
  struct Nested;
  Nested operator co_await() && noexcept;

  // The innermost routine a started one is waiting on: the one whose wait counts.
  static Handle innermost(Handle h) {
    while (h.promise().awaiting) h = h.promise().awaiting;
    return h;
  }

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

struct Routine::Nested {
  Routine inner;
  bool await_ready() const noexcept { return !inner.h_ || inner.h_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept {
    inner.h_.promise().caller = outer;
    outer.promise().awaiting = inner.h_;
    return inner.h_;
  }
  void await_resume() const noexcept {}
};

inline Routine::Nested Routine::operator co_await() && noexcept { return Nested{std::move(*this)}; }

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  Handle caller = self.promise().caller;
  if (!caller) return std::noop_coroutine();
  caller.promise().awaiting = {};
  return caller;
}

namespace wait {

struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};

// Game seconds; resumes on the first later frame at or after the time.
inline Awaiter seconds(float s) { return {{WaitKind::Seconds, s, {}, 0}}; }
// Real (unscaled) seconds.
inline Awaiter real_seconds(float s) { return {{WaitKind::RealSeconds, s, {}, 0}}; }
inline Awaiter next_frame() { return {{WaitKind::NextFrame, 0, {}, 0}}; }
// Resumes after the next physics step, which may come in the same frame.
inline Awaiter physics_step() { return {{WaitKind::PhysicsStep, 0, {}, 0}}; }
// Checked once a frame from the next frame on.
inline Awaiter until(std::function<bool()> pred) { return {{WaitKind::Until, 0, std::move(pred), 0}}; }
inline Awaiter end_of_frame() { return {{WaitKind::EndOfFrame, 0, {}, 0}}; }

}  // namespace wait

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace wait {

// The end of a routine started on its own (of any component): finished or stopped. Checked with
// the frame waits, so it resumes in the frame the other one ended in if that came earlier in the
// frame, else in the next frame. A handle of none, or of a routine already over, counts as ended.
inline Awaiter ended(RoutineHandle other) { return {{WaitKind::Ended, 0, {}, other.id}}; }

}  // namespace wait

}  // namespace engine
