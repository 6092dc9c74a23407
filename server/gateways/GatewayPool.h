#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/gateways/GatewayOutcome.h"
#include "server/gateways/GatewaySettings.h"

namespace brisko {

// Calls and their summed latency per outcome, plain atomics for the metrics
// to read (index with GatewayOutcome). A timeout's latency is the timeout.
struct GatewayCounters {
  std::array<std::atomic<std::uint64_t>, kGatewayOutcomes> calls{};
  std::array<std::atomic<std::uint64_t>, kGatewayOutcomes> latencyMicros{};
};

enum class GatewayHealth { Up, Degraded };

// The threads one operator system is called on, so that a slow one holds up
// only its own calls. A call that finds the queue full is refused at once
// (Busy) instead of waiting behind the others.
class GatewayPool {
 public:
  GatewayPool(std::string name, GatewayName metricsName, const GatewayPoolSettings& settings);
  ~GatewayPool();
  GatewayPool(const GatewayPool&) = delete;
  GatewayPool& operator=(const GatewayPool&) = delete;

  // Queues `job`; false (counted Busy) when the queue is full or stopped.
  [[nodiscard]] bool TryPost(std::function<void()> job);
  void Record(GatewayOutcome outcome, std::chrono::microseconds latency);
  // Runs what is queued, then joins the threads. Safe to call twice.
  void Stop();

  [[nodiscard]] const std::string& Name() const { return mName; }
  [[nodiscard]] std::chrono::seconds Timeout() const { return mTimeout; }
  [[nodiscard]] const GatewayCounters& Counters() const { return mCounters; }
  // Calls waiting for a thread.
  [[nodiscard]] std::size_t Queued();
  // Degraded after kDegradedAfter calls in a row got no answer (failed,
  // timed out or busy); the next answered call makes it Up again.
  [[nodiscard]] GatewayHealth Health() const;
  static constexpr int kDegradedAfter = 3;

 private:
  void Work();

  std::string mName;
  GatewayName mMetricsName;
  std::chrono::seconds mTimeout;
  std::size_t mQueueLimit;
  GatewayCounters mCounters;
  std::atomic<int> mUnansweredInARow{0};
  std::mutex mMutex;
  std::condition_variable mWake;
  std::deque<std::function<void()>> mQueue;
  bool mStopping = false;
  std::vector<std::thread> mThreads;
};

// One pool per operator system the service calls off its server threads.
// (Data bundles are granted inside a write transaction, on the writer.)
struct GatewayPools {
  explicit GatewayPools(const GatewaySettings& settings);
  void Stop();

  GatewayPool directory;
  GatewayPool sms;
  GatewayPool billing;
  GatewayPool mobileMoney;
};

}  // namespace brisko
