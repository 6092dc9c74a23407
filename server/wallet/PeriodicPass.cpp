/*
 * Runs a callback on one owned thread, pausing a full period after each pass ends, until Stop sets
 * the flag, wakes the thread and joins it.
 */
#include "server/wallet/PeriodicPass.h"

#include <exception>

#include "engine/log/Log.h"

namespace brisko {

void PeriodicPass::Start(Pass atStart, Pass eachPeriod) {
  mThread = std::thread([this, atStart = std::move(atStart), eachPeriod = std::move(eachPeriod)] {
    if (atStart) Run(atStart);
    std::unique_lock lock(mMutex);
    while (!mWake.wait_for(lock, mEvery, [this] { return mStopping; })) {
      // Stopping() takes this mutex, so a pass that calls it would deadlock if the lock stayed
      // held.
      lock.unlock();
      Run(eachPeriod);
      lock.lock();
    }
  });
}

void PeriodicPass::Stop() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  if (mThread.joinable()) mThread.join();
}

void PeriodicPass::Run(const Pass& pass) const {
  try {
    pass();
  } catch (const std::exception& e) {
    LogWarn("{} failed, tried again at its next pass: {}", mWhat, e.what());
  }
}

}  // namespace brisko
