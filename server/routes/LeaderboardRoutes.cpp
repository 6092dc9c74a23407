#include "protocol/Paths.h"
#include "server/routes/Authenticator.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddLeaderboardRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::get, std::string(paths::kLeaderboard),
               [&context](const HttpRequest& request) -> asio::awaitable<HttpReply> {
                 auto auth = Authenticate(context, request);
                 if (!auth.user) co_return auth.refusal;
                 co_return HttpReply{200, context.leaderboard.ReplyFor(*auth.user)};
               });
}

}  // namespace brisko
