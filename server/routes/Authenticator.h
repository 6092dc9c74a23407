#pragma once

#include <optional>

#include "server/http/HttpTypes.h"
#include "server/routes/ServiceContext.h"

namespace brisko {

// The caller of a "Token" call: the player named by a valid access token in
// the Authorization header. Missing, forged, expired and unknown tokens get
// 401; a blocked player gets `blockedStatus` (403, except where a call's
// contract says otherwise).
struct AuthResult {
  std::optional<UserRecord> user;
  HttpReply refusal;
};

[[nodiscard]] AuthResult Authenticate(ServiceContext& context, const HttpRequest& request, int blockedStatus = 403);

}  // namespace brisko
