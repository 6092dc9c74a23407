#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/http/HttpTypes.h"

namespace brisko {

// Maps method and path to a route. A path that no route has gets 404; a
// known path with another method gets 405 with an Allow header. Prefix
// routes take exactly one more non-empty path segment.
class Router {
 public:
  void Exact(http::verb method, std::string path, RouteHandler handler);
  void Prefix(http::verb method, std::string prefix, RouteHandler handler);

  // Runs the matching route; never throws (a failing route answers 500).
  asio::awaitable<HttpReply> Dispatch(HttpRequest request) const;

 private:
  struct Route {
    http::verb method;
    std::string path;
    bool prefix;
    RouteHandler handler;
  };
  std::vector<Route> mRoutes;
};

// A JSON body {"status": status, "message": message}.
[[nodiscard]] HttpReply ErrorReply(unsigned status, std::string_view message);

}  // namespace brisko
