#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace brisko {

// A pass run on a thread of its own: once at start if asked, then every
// period until stopped. A pass that throws is logged and tried again at the
// next period, so a database that is away for a while stops nothing.
class PeriodicPass {
 public:
  using Pass = std::function<void()>;
  // `what` names the pass in the log ("claim recovery").
  PeriodicPass(std::string what, std::chrono::milliseconds every) : mWhat(std::move(what)), mEvery(every) {}
  ~PeriodicPass() { Stop(); }
  PeriodicPass(const PeriodicPass&) = delete;
  PeriodicPass& operator=(const PeriodicPass&) = delete;

  // `atStart` (may be empty) runs first, then `eachPeriod` after each period.
  void Start(Pass atStart, Pass eachPeriod);
  void Stop();
  // Whether a stop was asked, for a long pass to end early.
  [[nodiscard]] bool Stopping() {
    std::lock_guard lock(mMutex);
    return mStopping;
  }

 private:
  void Run(const Pass& pass) const;

  std::string mWhat;
  std::chrono::milliseconds mEvery;
  std::mutex mMutex;
  std::condition_variable mWake;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace brisko
