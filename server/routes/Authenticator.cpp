#include "server/routes/Authenticator.h"

#include "server/http/Router.h"
#include "server/storage/Clock.h"

namespace brisko {

AuthResult Authenticate(ServiceContext& context, const HttpRequest& request, int blockedStatus) {
  AuthResult result;
  if (request.authorization.empty()) {
    result.refusal = ErrorReply(401, "missing access token");
    return result;
  }
  const auto userId = context.jwt.Verify(request.authorization, NowMicros() / 1'000'000);
  if (!userId) {
    result.refusal = ErrorReply(401, "invalid or expired access token");
    return result;
  }
  auto user = context.repository.FindUser(*userId);
  if (!user) {
    result.refusal = ErrorReply(401, "unknown player");
  } else if (user->blocked) {
    result.refusal = ErrorReply(blockedStatus, "player is blocked");
  } else {
    result.user = std::move(user);
  }
  return result;
}

}  // namespace brisko
