#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "server/metrics/MetricTypes.h"
#include "server/metrics/MetricsText.h"

namespace brisko {

// Requests by route pattern and status, and their latency by route. Routes
// are added while the router is set up, before serving; recording is
// lock-free. Patterns, never raw paths: a path may carry a mobile number.
class RequestMetrics {
 public:
  static constexpr int kUnmatched = -1;  // no route: 404, 405, a request not read whole

  // The index a reply of this route carries.
  int AddRoute(std::string method, std::string pattern);
  void Record(int route, unsigned status, std::int64_t micros) noexcept;
  void Write(MetricsText& out) const;

  // A route's answers since the start, and how many of them were errors.
  struct Outcomes {
    std::string method;
    std::string pattern;
    std::uint64_t answers = 0;
    std::uint64_t clientErrors = 0;  // 4xx
    std::uint64_t serverErrors = 0;  // 5xx
  };
  [[nodiscard]] std::vector<Outcomes> ByRoute() const;

 private:
  static constexpr unsigned kLowestStatus = 100;
  static constexpr unsigned kStatuses = 500;  // 100 to 599
  struct Route {
    std::string method;
    std::string pattern;
    std::array<Counter, kStatuses> byStatus;
    LatencyHistogram latency;
  };
  Route& Of(int route) noexcept { return route < 0 ? mUnmatched : mRoutes[static_cast<std::size_t>(route)]; }

  std::deque<Route> mRoutes;  // a deque: a route never moves once added
  Route mUnmatched{"-", "unmatched", {}, {}};
};

}  // namespace brisko
