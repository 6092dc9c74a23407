#pragma once

#include <optional>
#include <string>

#include "server/http/HttpTypes.h"
#include "server/routes/ServiceContext.h"

namespace brisko {

// The caller of a "Token" call: the player named by a valid access token in
// the Authorization header. Missing, forged and unknown tokens, and tokens
// replaced by a later PIN login, get 401; a blocked player gets
// `blockedStatus` (403, except where a call's contract says otherwise).
struct AuthResult {
  std::optional<std::string> userId;
  HttpReply refusal;
};

// From the player index in memory; the database is read (off the server
// thread) only for a player this node has not heard of yet, or whose token
// is newer than what it holds: another node logged the player in just now.
[[nodiscard]] asio::awaitable<AuthResult> Authenticate(ServiceContext& context, const HttpRequest& request,
                                                       int blockedStatus = 403);

}  // namespace brisko
