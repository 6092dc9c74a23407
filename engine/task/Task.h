#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include "engine/task/Coroutine.h"

namespace brisko {

// What a suspended task waits for. Plain data: checking it never allocates.
struct TaskWait {
  enum class Kind { kReady, kScaledUntil, kRealtimeUntil, kNextFrame, kCondition, kChild };
  Kind kind = Kind::kReady;
  double until = 0;               // seconds, scaled or real
  std::int64_t frame = 0;         // the frame it suspended in
  const void* subject = nullptr;  // for kCondition
  bool (*condition)(const void*) = nullptr;
};

// A resumable task: a C++20 coroutine run by its scene's TaskScheduler on the
// main thread, owned by the component that started it (see Behaviour).
//
//   Task Countdown() {
//     co_await WaitSeconds(1);
//     ...
//   }
class Task {
 public:
  struct promise_type {
    TaskWait wait;
    std::uint64_t id = 0;
    coro::coroutine_handle<promise_type> parent;  // a task awaiting this one

    Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : mHandle(handle) {}
  Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  [[nodiscard]] Handle Release() { return std::exchange(mHandle, {}); }
  [[nodiscard]] bool valid() const { return static_cast<bool>(mHandle); }

 private:
  void Reset() {
    if (mHandle) mHandle.destroy();
    mHandle = {};
  }
  Handle mHandle;
};

// Awaiting a task runs it as a child of the awaiting one, for the same owner.
struct TaskChildAwaiter {
  Task child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Task::Handle parent);
  void await_resume() const noexcept {}
};
inline TaskChildAwaiter operator co_await(Task&& child) { return TaskChildAwaiter{std::move(child)}; }

// Identifies a started task, for stopping it.
struct TaskHandle {
  std::uint64_t id = 0;
  [[nodiscard]] bool valid() const { return id != 0; }
};

}  // namespace brisko
