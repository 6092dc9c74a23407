#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/HttpResponse.h"
#include "engine/net/PendingRequest.h"

namespace brisko {

// The requests an HTTP client has sent and not yet completed, each with the
// line the log names it by ("POST /v2/play"), whatever carries them.
class InFlightRequests {
 public:
  [[nodiscard]] std::shared_ptr<PendingRequest> Add(std::uint64_t id, std::string logLine);
  // Drops the requests nobody waits for any more (their task died with its
  // scene); `cancel` is told each one's id.
  void DropAbandoned(const std::function<void(std::uint64_t)>& cancel);
  // Completes a request with its reply; one dropped meanwhile is passed over.
  void Complete(std::uint64_t id, HttpResponse response, long elapsedMillis);
  // Completes every request left as a network failure.
  void FailAll(const std::string& reason);

  [[nodiscard]] bool Empty() const noexcept { return mWaiting.empty(); }
  [[nodiscard]] std::size_t Size() const noexcept { return mWaiting.size(); }

 private:
  struct Waiting {
    std::shared_ptr<PendingRequest> pending;
    std::string logLine;
  };
  std::unordered_map<std::uint64_t, Waiting> mWaiting;
};

}  // namespace brisko
