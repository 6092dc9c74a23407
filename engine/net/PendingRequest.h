#pragma once

#include "engine/net/HttpResponse.h"

namespace brisko {

class InFlightRequests;

// The handle of a request in flight. HttpClient::Poll() completes it (through
// its InFlightRequests) on the main thread; until Done(), Response() is empty. Dropping every handle
// abandons the request: the client cancels it at its next poll.
class PendingRequest {
 public:
  [[nodiscard]] bool Done() const noexcept { return mDone; }
  [[nodiscard]] const HttpResponse& Response() const noexcept { return mResponse; }

 private:
  friend class InFlightRequests;

  void Complete(HttpResponse response) {
    mResponse = std::move(response);
    mDone = true;
  }

  HttpResponse mResponse;
  bool mDone = false;
};

}  // namespace brisko
