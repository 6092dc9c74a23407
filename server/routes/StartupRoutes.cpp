/*
 * Registers the review check, which answers with a status taken from the settings, and the health
 * check, which reports versions and the state of each part. The list of checks is built once at
 * registration and shared by the health requests, which run it on the read pool.
 */
#include <nlohmann/json.hpp>

#include <memory>

#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/http/AwaitOffThread.h"
#include "server/routes/HealthChecks.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddStartupRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::get, std::string(paths::kReviewCheck),
               [&context](const HttpRequest&) -> asio::awaitable<HttpReply> {
                 HttpReply reply;
                 // The reply carries the configured status and no body of its own.
                 reply.status = static_cast<unsigned>(context.settings.reviewStatus);
                 co_return reply;
               });
  // The version check, which load balancers and peers also ask: the
  // version fields, and one field for each part the service needs.
  auto checks = std::make_shared<HealthChecks>(ServiceHealthChecks(context));
  router.Exact(
      http::verb::get, context.settings.healthPath, [&context, checks](const HttpRequest&) -> asio::awaitable<HttpReply> {
        // The copied pointer keeps the checks alive while they run on another thread.
        const auto check = [checks] { return checks->Run(); };
        const auto parts = co_await AwaitOffThread<std::vector<HealthChecks::Part>>(context.readPool, check);
        nlohmann::json body;
        to_json(body, FromJsonOBHealth{context.settings.version, context.settings.newestVersion,
                                       context.settings.forceUpdate});
        bool allUp = true;
        for (const HealthChecks::Part& part : parts) {
          body[part.name] = part.State();
          // A part that is down still shows in the body, but it turns the reply into 503 only if
          // it is needed.
          allUp = allUp && (part.up || !part.needed);
        }
        // With the replace handler, text that is not valid UTF-8 is written with replacement
        // characters; the default handler would throw.
        co_return HttpReply{allUp ? 200U : 503U, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
      });
}

HealthChecks ServiceHealthChecks(ServiceContext& context) {
  HealthChecks checks;
  checks.Add("database", [&context] { return context.database.Reachable(); });
  for (const GatewayPool* pool :
       {&context.gateways.directory, &context.gateways.sms, &context.gateways.billing, &context.gateways.mobileMoney}) {
    // The pool pointer is copied into the check, so the pools must outlive the checks.
    checks.AddShared(pool->Name(), [pool] { return pool->Health() == GatewayHealth::Up; });
  }
  return checks;
}

}  // namespace brisko
