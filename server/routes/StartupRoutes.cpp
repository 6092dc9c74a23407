/*
 * Answers two calls without authentication, from settings alone. The review check replies with
 * nothing but a configured status; the health path reports the version, the newest version and
 * whether an update is forced.
 */
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddStartupRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::get, std::string(paths::kReviewCheck),
               [&context](const HttpRequest&) -> asio::awaitable<HttpReply> {
                 HttpReply reply;
                 // The configured number is the whole answer; the rest of the reply keeps its
                 // defaults.
                 reply.status = static_cast<unsigned>(context.settings.reviewStatus);
                 co_return reply;
               });
  router.Exact(http::verb::get, context.settings.healthPath,
               [&context](const HttpRequest&) -> asio::awaitable<HttpReply> {
                 const FromJsonOBHealth health{context.settings.version, context.settings.newestVersion,
                                               context.settings.forceUpdate};
                 co_return HttpReply{200, WriteReply(health)};
               });
}

}  // namespace brisko
