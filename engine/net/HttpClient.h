#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "engine/net/InFlightRequests.h"
#include "engine/net/PendingRequest.h"

namespace brisko {

// HTTP on libcurl's multi interface. The transfers run on a thread of the
// client's own, so a frame never pays for connecting, sending or reading;
// Send() hands a request over and Poll(), called once a frame on the main
// thread, hands the finished replies back to their PendingRequests. Replies
// do not follow redirects.
//
// The debug log gets the method, the path and the outcome of each request,
// never its query, headers, form or body: those carry tokens and PINs.
class HttpClient {
 public:
  struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{30'000};
  };

  HttpClient();
  explicit HttpClient(Timeouts timeouts);
  // Requests still in flight complete as network failures.
  ~HttpClient();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Never fails: a request that cannot even start comes back, at the next
  // poll, as a network failure.
  [[nodiscard]] std::shared_ptr<PendingRequest> Send(const HttpRequest& request);
  // Completes the requests whose replies are in, and drops those nobody
  // waits for any more (their scene went).
  void Poll();
  // Polls, blocking, until no request is in flight or `bound` has passed.
  // For headless runs, which take every reply in the frame that sent its
  // request so that a run replays exactly; never for a played frame.
  void AwaitAll(std::chrono::milliseconds bound);

  // Requests sent and not yet completed.
  [[nodiscard]] std::size_t ActiveCount() const noexcept { return mInFlight.Size(); }

 private:
  struct Worker;

  std::unique_ptr<Worker> mWorker;
  InFlightRequests mInFlight;
  std::uint64_t mNextId = 1;
};

}  // namespace brisko
