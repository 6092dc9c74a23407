#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "engine/task/Task.h"

namespace brisko {

namespace detail {
struct WaitAwaiter {
  TaskWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time: stops while the time scale is 0.
[[nodiscard]] inline detail::WaitAwaiter WaitSeconds(double seconds) {
  TaskWait w;
  w.kind = TaskWait::Kind::kScaledUntil;
  w.until = Time::time + seconds;
  return {w};
}

// Waits `seconds` of real time, whatever the time scale.
[[nodiscard]] inline detail::WaitAwaiter WaitRealtime(double seconds) {
  TaskWait w;
  w.kind = TaskWait::Kind::kRealtimeUntil;
  w.until = Time::unscaledTime + seconds;
  return {w};
}

// Resumes in the next frame.
[[nodiscard]] inline detail::WaitAwaiter NextFrame() {
  TaskWait w;
  w.kind = TaskWait::Kind::kNextFrame;
  w.frame = Time::frameCount;
  return {w};
}

// Waits until a pending operation (anything with Done() and Response(),
// such as an HTTP request) has finished; evaluates to its Response().
template <class Pending>
struct PendingAwaiter {
  std::shared_ptr<Pending> pending;
  bool await_ready() const { return pending->Done(); }
  void await_suspend(Task::Handle h) const {
    TaskWait& w = h.promise().wait;
    w.kind = TaskWait::Kind::kCondition;
    w.subject = pending.get();
    w.condition = [](const void* p) { return static_cast<const Pending*>(p)->Done(); };
  }
  decltype(auto) await_resume() const { return pending->Response(); }
};

template <class Pending>
[[nodiscard]] PendingAwaiter<Pending> WaitFor(std::shared_ptr<Pending> pending) {
  return {std::move(pending)};
}

}  // namespace brisko
