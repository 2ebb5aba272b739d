#pragma once
// Routines: behaviour that runs across frames, written as C++20 coroutines.
//
//   Routine Blink(Renderer* r) {
//     while (true) {
//       r->SetEnabled(!r->enabled());
//       co_await Wait::Seconds(0.5f);
//     }
//   }
//   StartRoutine(Blink(renderer));
//
// A routine belongs to the component that started it and dies with it. The
// world resumes a waiting routine in the frame stage its wait names. A routine
// can instead be held and advanced by hand with Step(), which runs it to its
// next wait regardless of what the wait asks for.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace cw {

enum class WaitKind {
  None,           // resume at the next routine stage
  Seconds,        // game time
  UnscaledSeconds,
  Frames,         // resume after this many routine stages
  EndOfFrame,
  Until,          // predicate true
  Routine,        // another routine finished
};

struct RoutineState;  // shared between a running routine and its handles

// Handle to a started routine; it can be stopped, polled and awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const noexcept;
  explicit operator bool() const noexcept { return running(); }
  const std::shared_ptr<RoutineState>& state() const noexcept { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0.0;
  int frames = 0;
  std::function<bool()> until;
  RoutineHandle other;
};

struct RoutineState {
  bool finished = false;
  bool stopped = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
        return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Runs the routine to its next wait (or its end). Returns true while it has
  // more to run. Errors thrown inside the routine come out of here.
  bool Step();
  bool done() const noexcept { return !handle_ || handle_.done(); }
  bool valid() const noexcept { return static_cast<bool>(handle_); }
  // The wait the routine is suspended on.
  const RoutineWait& currentWait() const { return handle_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() noexcept {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables. Each records what the routine waits for and suspends it.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter Seconds(float s) { return {RoutineWait{WaitKind::Seconds, s, 0, {}, {}}}; }
inline WaitAwaiter UnscaledSeconds(float s) {
  return {RoutineWait{WaitKind::UnscaledSeconds, s, 0, {}, {}}};
}
inline WaitAwaiter NextFrame() { return {RoutineWait{WaitKind::Frames, 0, 1, {}, {}}}; }
inline WaitAwaiter Frames(int n) { return {RoutineWait{WaitKind::Frames, 0, n, {}, {}}}; }
inline WaitAwaiter EndOfFrame() { return {RoutineWait{WaitKind::EndOfFrame, 0, 0, {}, {}}}; }
// g++ 12 destroys a lambda temporary inside a co_await twice, so a condition
// lambda that owns objects (captures a shared_ptr, a Ref, a string... by value)
// must be named before it is awaited; capturing by reference is fine:
//   co_await Wait::Until([&op] { return op->isDone(); });        // fine
//   auto done = [op] { return op->isDone(); };
//   co_await Wait::Until(done);                                   // fine
template <class F>
WaitAwaiter Until(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> ||
                    std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "name a condition lambda that captures objects by value before co_await");
  return {RoutineWait{WaitKind::Until, 0, 0, std::function<bool()>(std::forward<F>(condition)), {}}};
}
template <class F>
WaitAwaiter While(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> ||
                    std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "name a condition lambda that captures objects by value before co_await");
  std::function<bool()> c(std::forward<F>(condition));
  return {RoutineWait{WaitKind::Until, 0, 0, [c = std::move(c)] { return !c(); }, {}}};
}
inline WaitAwaiter For(RoutineHandle other) {
  return {RoutineWait{WaitKind::Routine, 0, 0, {}, std::move(other)}};
}
}  // namespace Wait

// `co_await StartRoutine(...)` inside a routine waits for the started one.
inline WaitAwaiter operator co_await(RoutineHandle other) { return Wait::For(std::move(other)); }

}  // namespace cw
