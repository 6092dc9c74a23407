#pragma once

#include <string>

namespace brisko {

// What a request came back with.
struct HttpResponse {
  // 0 when no reply arrived.
  long status = 0;
  std::string body;
  // No reply at all (refused, unreachable, timed out, cancelled).
  bool networkFailure = false;
  // A reply with status 400 or above.
  bool httpError = false;
  // Why there was no reply, for the log; empty otherwise.
  std::string failureReason;
};

}  // namespace brisko
