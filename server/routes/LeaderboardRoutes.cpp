/*
 * Serves the overall leaderboard to an authenticated player. The body comes from the in-memory
 * player index, asked with the caller's own id, so no pool or write is involved here.
 */
#include "protocol/Paths.h"
#include "server/routes/Authenticator.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddLeaderboardRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::get, std::string(paths::kLeaderboard),
               [&context](const HttpRequest& request) -> asio::awaitable<HttpReply> {
                 auto auth = co_await Authenticate(context, request);
                 if (!auth.userId) co_return auth.refusal;
                 co_return HttpReply{200, context.players.ReplyFor(*auth.userId)};
               });
}

}  // namespace brisko
