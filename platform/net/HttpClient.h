#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/PendingRequest.h"

namespace brisko {

// HTTP on libcurl's multi interface, driven from the main loop: Send()
// starts a request and Poll(), called once a frame, moves every transfer on
// without waiting. Replies do not follow redirects.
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

  // Never fails: a request that cannot even start comes back done, as a
  // network failure.
  [[nodiscard]] std::shared_ptr<PendingRequest> Send(const HttpRequest& request);
  void Poll();
  // Polls, blocking, until no request is in flight or `bound` has passed.
  // For headless runs, which take every reply in the frame that sent its
  // request so that a run replays exactly; never for a played frame.
  void AwaitAll(std::chrono::milliseconds bound);

  [[nodiscard]] std::size_t ActiveCount() const noexcept { return mTransfers.size(); }

 private:
  struct Transfer;

  void Finish(Transfer& transfer, int curlResult);
  void Remove(Transfer& transfer);

  Timeouts mTimeouts;
  void* mMulti = nullptr;  // CURLM*, kept out of this header
  std::vector<std::unique_ptr<Transfer>> mTransfers;
};

}  // namespace brisko
