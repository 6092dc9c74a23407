#include <algorithm>
#include <cstdint>
#include <limits>

#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/routes/Authenticator.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddWalletRoutes(Router& router, ServiceContext& context) {
  // The draw-point balance: a blocked player is told 401 here, which the
  // game shows as "blocked" (elsewhere a block is 403).
  router.Exact(http::verb::get, std::string(paths::kDrawPoints),
               [&context](const HttpRequest& request) -> asio::awaitable<HttpReply> {
                 auto auth = Authenticate(context, request, 401);
                 if (!auth.user) co_return auth.refusal;
                 const auto points = static_cast<std::int32_t>(
                     std::min<std::int64_t>(auth.user->drawPoints, std::numeric_limits<std::int32_t>::max()));
                 co_return HttpReply{200, WriteReply(FromJsonOBVexaPoints{points})};
               });
}

}  // namespace brisko
