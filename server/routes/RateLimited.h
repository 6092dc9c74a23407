#pragma once

#include <string>

#include "protocol/Replies.h"
#include "server/http/HttpTypes.h"

namespace brisko {

// The game reads a limit as status 500 with {"status": 429}.
[[nodiscard]] inline HttpReply RateLimited(const std::string& message = "Too many attempts, try again later") {
  return HttpReply{500, WriteReply(RateLimitCheck{429, message})};
}

}  // namespace brisko
