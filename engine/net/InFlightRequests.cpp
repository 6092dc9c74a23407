/*
 * Keeps an entry for each request id from Add() until a reply, an abandonment or FailAll() takes
 * it out. The map and the caller share each PendingRequest, so its reference count shows whether
 * somebody still waits.
 */
#include "engine/net/InFlightRequests.h"

#include <utility>

#include "engine/log/Log.h"

namespace brisko {

// The id must be new: emplace() keeps an entry that already has it, and the handle returned here
// would never complete.
std::shared_ptr<PendingRequest> InFlightRequests::Add(std::uint64_t id, std::string logLine) {
  auto pending = std::make_shared<PendingRequest>();
  LogInfo("HTTP " + logLine);
  mWaiting.emplace(id, Waiting{pending, std::move(logLine)});
  return pending;
}

void InFlightRequests::DropAbandoned(const std::function<void(std::uint64_t)>& cancel) {
  for (auto it = mWaiting.begin(); it != mWaiting.end();) {
    // A count of 1 means the map holds the last handle.
    if (it->second.pending.use_count() == 1) {
      LogInfo("HTTP " + it->second.logLine + " abandoned");
      cancel(it->first);
      it = mWaiting.erase(it);
    } else {
      ++it;
    }
  }
}

void InFlightRequests::Complete(std::uint64_t id, HttpResponse response, long elapsedMillis) {
  const auto it = mWaiting.find(id);
  if (it == mWaiting.end()) return;
  if (response.networkFailure) {
    LogInfo("HTTP " + it->second.logLine + " failed: " + response.failureReason);
  } else {
    LogInfo("HTTP " + it->second.logLine + " -> " + std::to_string(response.status) + " in " +
            std::to_string(elapsedMillis) + " ms");
  }
  it->second.pending->Complete(std::move(response));
  // The caller's handle keeps the reply alive after the entry goes.
  mWaiting.erase(it);
}

void InFlightRequests::FailAll(const std::string& reason) {
  for (auto& [id, waiting] : mWaiting) {
    HttpResponse failed;
    failed.networkFailure = true;
    failed.failureReason = reason;
    waiting.pending->Complete(std::move(failed));
  }
  mWaiting.clear();
}

}  // namespace brisko
