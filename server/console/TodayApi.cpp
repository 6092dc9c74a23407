// GET /admin/api/today: the hourly and daily series, errors by route, health.
#include <algorithm>
#include <map>

#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"
#include "server/routes/HealthChecks.h"
#include "server/storage/Clock.h"
#include "server/storage/RouteCountStore.h"
#include "server/storage/SeriesStore.h"

namespace brisko {
namespace {

using nlohmann::json;

// In microseconds, like the stored times: 3,600,000,000 to the hour.
constexpr std::int64_t kHour = 3600LL * 1'000'000;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::size_t kTopRoutes = 5;  // a chart of more lines is hard to read

// Local midnight of the day `now` is in, from the operator's clock time.
// (A daylight-saving change within the days shown shifts them by its hour.)
std::int64_t LocalMidnight(const OperatorCalendar& calendar, std::int64_t now) {
  const std::string time = calendar.TimeOfDay(now);  // HH:MM:SS
  const std::int64_t seconds = std::stoll(time.substr(0, 2)) * 3600 + std::stoll(time.substr(3, 2)) * 60 +
                               std::stoll(time.substr(6, 2));
  // Takes off the clock time and then the fraction of a second. At 01:02:03.5 that is 3723 seconds
  // and 500,000 microseconds, leaving 00:00:00 exactly.
  return now - seconds * 1'000'000 - now % 1'000'000;
}

// Turns buckets into rows. Bucket i starts at start + i * length, so the buckets must come in
// order without gaps. `calendar` is given for the daily series only and may be null.
json SeriesJson(const std::vector<SeriesBucket>& buckets, std::int64_t start, std::int64_t length,
                const OperatorCalendar* calendar) {
  json series = json::array();
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    const SeriesBucket& b = buckets[i];
    const std::int64_t at = start + static_cast<std::int64_t>(i) * length;
    json revives = json::object();
    for (const char* means : {"coin_revive", "draw_point_revive", "data_pack", "scratch_card"}) {
      const auto it = b.revives.find(means);
      // Each of the four means is present in every row, with 0 where none was counted, so the
      // chart's lines have no holes.
      revives[means] = it == b.revives.end() ? 0 : it->second;
    }
    json row{{"start", at / 1000}, {"plays", b.plays},    {"players", b.players},        {"new_players", b.newPlayers},
             {"revives", revives}, {"data_mb", b.dataMb}, {"prizes_paid", b.prizesPaid}, {"prize_cents", b.prizeCents}};
    // The day is asked for an hour into the bucket: if a clock change makes it start at 23:00 the
    // evening before, the added hour still lands on the right day.
    if (calendar != nullptr) row["day"] = calendar->Day(at + kHour);
    series.push_back(std::move(row));
  }
  return series;
}

// The routes with the most errors in the `hours` hours from `start`, each
// with its errors per hour (aligned with the hourly series), most first.
json RouteErrorSeries(Database& database, std::int64_t start, int hours) {
  struct Series {
    std::string method, route;
    std::vector<std::int64_t> client, server;
    std::int64_t total = 0;
  };
  std::map<std::pair<std::string, std::string>, Series> byRoute;
  for (const RouteCount& n : RouteCountStore(database).Between(start, start + hours * kHour)) {
    // Hours without errors are skipped before the map is touched, so a route that had none gets no
    // entry.
    if (n.clientErrors + n.serverErrors == 0) continue;
    Series& series = byRoute[{n.method, n.route}];
    // Empty means that operator[] has just made the entry. `hours` is at least 1, so a prepared
    // series is never empty again.
    if (series.client.empty()) {
      series = {n.method, n.route, std::vector<std::int64_t>(static_cast<std::size_t>(hours)),
                std::vector<std::int64_t>(static_cast<std::size_t>(hours)), 0};
    }
    // The place in the series: a count three hours after `start` goes to index 3. This relies on
    // the query giving only hours inside the range, as the index is not checked.
    const auto at = static_cast<std::size_t>((n.hour - start) / kHour);
    series.client[at] += n.clientErrors;
    series.server[at] += n.serverErrors;
    series.total += n.clientErrors + n.serverErrors;
  }
  std::vector<Series> ranked;
  for (auto& [key, series] : byRoute) ranked.push_back(std::move(series));
  // Stable, so routes with equal totals keep the map's order, by method and then route, and do not
  // swap places between requests.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Series& a, const Series& b) { return a.total > b.total; });
  if (ranked.size() > kTopRoutes) ranked.resize(kTopRoutes);
  json out = json::array();
  for (const Series& r : ranked) {
    out.push_back({{"method", r.method}, {"route", r.route}, {"client_errors", r.client}, {"server_errors", r.server}});
  }
  return out;
}

}  // namespace

// Adds the route of the day's page. Both the service and `playerRequests` are captured by
// reference and must outlive the API.
void AddTodayApi(ConsoleApi& api, const RequestMetrics& playerRequests) {
  ServiceContext& s = api.service();
  api.Add(http::verb::get, "/admin/api/today", rights::kRead, "", [&s, &playerRequests](ApiRequest& r) {
    const int hours = static_cast<int>(r.QueryNumber("hours", 48, 1, 24 * 14));
    const int days = static_cast<int>(r.QueryNumber("days", 14, 1, 366));
    const std::int64_t now = NowMicros();
    SeriesStore series(s.database);
    // Goes back to the start of the running hour and then hours - 1 further, so the last bucket is
    // the hour still under way. At 10:25 with 3 hours, the buckets start at 8:00, 9:00 and 10:00.
    const std::int64_t hourStart = now - now % kHour - (hours - 1) * kHour;
    // The same for days, counted from local midnight: 14 days are today and the 13 before it.
    const std::int64_t dayStart = LocalMidnight(s.calendar, now) - (days - 1) * kDay;

    json errors = json::array();
    for (const RequestMetrics::Outcomes& o : playerRequests.ByRoute()) {
      // Routes that have answered nothing are left out.
      if (o.answers == 0) continue;
      errors.push_back({{"method", o.method},
                        {"route", o.pattern},
                        {"answers", o.answers},
                        {"client_errors", o.clientErrors},
                        {"server_errors", o.serverErrors}});
    }
    json health = json::object();
    // The checks are run anew for each request, so the reply takes as long as they do.
    for (const HealthChecks::Part& part : ServiceHealthChecks(s).Run()) health[part.name] = part.State();
    // `routes` comes from the players' port's metrics, while `route_errors` is read from the
    // database over the same hours as `hourly`, so those two line up index by index.
    return json{{"hourly", SeriesJson(series.Buckets(hourStart, kHour, hours), hourStart, kHour, nullptr)},
                {"daily", SeriesJson(series.Buckets(dayStart, kDay, days), dayStart, kDay, &s.calendar)},
                {"routes", errors},
                {"route_errors", RouteErrorSeries(s.database, hourStart, hours)},
                {"health", health}};
  });
}

}  // namespace brisko
