#include <algorithm>
#include <cstdint>
#include <limits>

#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/http/AwaitOffThread.h"
#include "server/routes/Authenticator.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddWalletRoutes(Router& router, ServiceContext& context) {
  // The draw-point balance: a blocked player is told 401 here, which the
  // game shows as "blocked" (elsewhere a block is 403).
  router.Exact(http::verb::get, std::string(paths::kDrawPoints),
               [&context](const HttpRequest& request) -> asio::awaitable<HttpReply> {
                 auto auth = co_await Authenticate(context, request, 401);
                 if (!auth.userId) co_return auth.refusal;
                 const auto read = [&accounts = context.accounts, id = *auth.userId] { return accounts.DrawPoints(id); };
                 const std::int64_t stored = co_await AwaitOffThread<std::int64_t>(context.readPool, read);
                 const auto points = static_cast<std::int32_t>(
                     std::clamp<std::int64_t>(stored, 0, std::numeric_limits<std::int32_t>::max()));
                 co_return HttpReply{200, WriteReply(FromJsonOBVexaPoints{points})};
               });
}

}  // namespace brisko
