#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/http/HttpTypes.h"
#include "server/metrics/RequestMetrics.h"

namespace brisko {

// Maps method and path to a route. A path that no route has gets 404; a
// known path with another method gets 405 with an Allow header. Exact
// routes are matched before prefix routes, so "/v2/reward/redeem/nonce"
// is never taken for a session id. A prefix route takes `segments` more
// non-empty path segments (one or two), handed over as `pathTail`. A
// folder route takes whatever follows its prefix, even nothing.
class Router {
 public:
  void Exact(http::verb method, std::string path, RouteHandler handler);
  void Prefix(http::verb method, std::string prefix, RouteHandler handler, int segments = 1);
  // Answers every request no route takes, instead of 404 and 405 (a
  // server whose paths are its own, like the console's).
  void Fallback(RouteHandler handler);
  // Answers every path under `prefix`, however deep, for a folder of files.
  void Folder(http::verb method, std::string prefix, RouteHandler handler);

  // Runs the matching route; never throws (a failing route answers 500).
  asio::awaitable<HttpReply> Dispatch(HttpRequest request) const;
  // Counts of the answers by route; the server records each reply's.
  [[nodiscard]] RequestMetrics& Requests() const noexcept { return mRequests; }

 private:
  struct Route {
    http::verb method;
    std::string path;
    int segments;  // 0 for an exact route, -1 for a folder
    RouteHandler handler;
    int metricsIndex;
  };
  // The tail after the route's path when the route takes `path`.
  [[nodiscard]] static bool Takes(const Route& route, std::string_view path, std::string_view& tail);

  std::vector<Route> mExact;
  std::vector<Route> mPrefixes;
  RouteHandler mFallback;
  int mFallbackIndex = -1;
  // Counting is lock-free and changes nothing a dispatch reads.
  mutable RequestMetrics mRequests;
};

// A JSON body {"status": status, "message": message}.
[[nodiscard]] HttpReply ErrorReply(unsigned status, std::string_view message);

}  // namespace brisko
