/*
 * Runs gateway calls on a fixed set of threads fed by one bounded queue. TryPost adds a job under
 * the mutex and wakes a thread, and Work takes jobs from the front and runs them unlocked. Record
 * keeps separate atomic counters, from which Health is judged without taking the mutex.
 */
#include "server/gateways/GatewayPool.h"

#include "server/metrics/ServiceMetrics.h"

namespace brisko {

GatewayPool::GatewayPool(std::string name, GatewayName metricsName, const GatewayPoolSettings& settings)
    : mName(std::move(name)),
      mMetricsName(metricsName),
      mTimeout(settings.timeoutSeconds),
      mQueueLimit(static_cast<std::size_t>(settings.queue)) {
  // Started in the constructor body, when the mutex, queue and flag that Work uses are already
  // built.
  for (int i = 0; i < settings.threads; ++i) mThreads.emplace_back([this] { Work(); });
}

GatewayPool::~GatewayPool() { Stop(); }

bool GatewayPool::TryPost(std::function<void()> job) {
  {
    std::lock_guard lock(mMutex);
    // The limit covers waiting jobs only: with 8 threads and a queue of 256, up to 264 calls can
    // be held at once.
    if (!mStopping && mQueue.size() < mQueueLimit) {
      mQueue.push_back(std::move(job));
      mWake.notify_one();
      return true;
    }
  }
  Record(GatewayOutcome::Busy, std::chrono::microseconds(0));
  return false;
}

void GatewayPool::Record(GatewayOutcome outcome, std::chrono::microseconds latency) {
  const auto index = static_cast<std::size_t>(outcome);
  mCounters.calls[index].fetch_add(1, std::memory_order_relaxed);
  mCounters.latencyMicros[index].fetch_add(static_cast<std::uint64_t>(latency.count()), std::memory_order_relaxed);
  // The gateway's own answers are counted by its metered wrapper; what only
  // the caller sees (gave up waiting, or never queued) is counted here.
  if (outcome == GatewayOutcome::Timeout || outcome == GatewayOutcome::Busy) {
    Metrics().gateways.Record(mMetricsName, outcome, latency.count());
  }
  const bool answered = outcome == GatewayOutcome::Ok || outcome == GatewayOutcome::Refused;
  if (answered) {
    mUnansweredInARow.store(0, std::memory_order_relaxed);
  } else {
    // Failed, Timeout and Busy all lengthen the streak: one of each in a row makes 3, which is
    // Degraded, and one Refused sets it back to 0.
    mUnansweredInARow.fetch_add(1, std::memory_order_relaxed);
  }
}

std::size_t GatewayPool::Queued() {
  std::lock_guard lock(mMutex);
  return mQueue.size();
}

GatewayHealth GatewayPool::Health() const {
  return mUnansweredInARow.load(std::memory_order_relaxed) >= kDegradedAfter ? GatewayHealth::Degraded
                                                                             : GatewayHealth::Up;
}

void GatewayPool::Stop() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  for (auto& thread : mThreads) {
    // A second Stop, such as the destructor's after an explicit one, finds the threads already
    // joined and skips them.
    if (thread.joinable()) thread.join();
  }
}

void GatewayPool::Work() {
  std::unique_lock lock(mMutex);
  for (;;) {
    mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
    if (mQueue.empty()) return;  // stopping, and everything queued has run
    auto job = std::move(mQueue.front());
    mQueue.pop_front();
    // Released while the job runs, so that a slow call blocks neither TryPost nor the other
    // threads. A job must not let an exception out, as that would end the process.
    lock.unlock();
    job();
    lock.lock();
  }
}

GatewayPools::GatewayPools(const GatewaySettings& settings)
    : directory("directory", GatewayName::Directory, settings.directory),
      sms("sms", GatewayName::Sms, settings.sms),
      billing("billing", GatewayName::Billing, settings.billing),
      mobileMoney("mobile_money", GatewayName::MobileMoney, settings.mobileMoney) {}

void GatewayPools::Stop() {
  directory.Stop();
  sms.Stop();
  billing.Stop();
  mobileMoney.Stop();
}

}  // namespace brisko
