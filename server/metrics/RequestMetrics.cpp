/*
 * Counts answered requests in one slot per route and reads the slots back in two forms: metric
 * text for a scrape, and summed outcomes. AddRoute hands out the index that Record takes later; a
 * negative index leads to the slot for unmatched requests. Both readers visit the routes in the
 * order they were added and end with the unmatched slot.
 */
#include "server/metrics/RequestMetrics.h"

namespace brisko {

int RequestMetrics::AddRoute(std::string method, std::string pattern) {
  Route& route = mRoutes.emplace_back();
  route.method = std::move(method);
  route.pattern = std::move(pattern);
  return static_cast<int>(mRoutes.size()) - 1;
}

void RequestMetrics::Record(int route, unsigned status, std::int64_t micros) noexcept {
  Route& r = Of(route);
  // A 404 goes to byStatus[304]. A status outside the range is counted nowhere, but its latency is
  // still observed below.
  if (status >= kLowestStatus && status < kLowestStatus + kStatuses) r.byStatus[status - kLowestStatus].Add();
  r.latency.Observe(micros);
}

void RequestMetrics::Write(MetricsText& out) const {
  const auto each = [&](const auto& call) {
    for (const Route& route : mRoutes) call(route);
    call(mUnmatched);
  };
  out.Family("brisko_http_requests_total", "counter", "Answered requests, by route pattern and status.");
  each([&](const Route& route) {
    for (unsigned i = 0; i < kStatuses; ++i) {
      const std::uint64_t count = route.byStatus[i].Value();
      // Without this, each route would put 500 lines on the page, nearly all of them zero.
      if (count == 0) continue;
      const std::string status = std::to_string(kLowestStatus + i);
      out.Sample("brisko_http_requests_total", {{"method", route.method}, {"route", route.pattern}, {"status", status}},
                 count);
    }
  });
  out.Family("brisko_http_request_seconds", "histogram", "From a request read whole to its answer, by route.");
  each([&](const Route& route) {
    out.Histogram("brisko_http_request_seconds", {{"method", route.method}, {"route", route.pattern}}, route.latency);
  });
}

}  // namespace brisko

namespace brisko {

std::vector<RequestMetrics::Outcomes> RequestMetrics::ByRoute() const {
  std::vector<Outcomes> out;
  const auto add = [&](const Route& route) {
    Outcomes o{route.method, route.pattern, 0, 0, 0};
    for (unsigned i = 0; i < kStatuses; ++i) {
      const std::uint64_t count = route.byStatus[i].Value();
      const unsigned status = kLowestStatus + i;
      // The total is summed from the same reads as the errors, so it cannot fall below them while
      // requests are being recorded.
      o.answers += count;
      if (status >= 400 && status < 500) o.clientErrors += count;
      if (status >= 500) o.serverErrors += count;
    }
    out.push_back(std::move(o));
  };
  for (const Route& route : mRoutes) add(route);
  add(mUnmatched);
  return out;
}

}  // namespace brisko
