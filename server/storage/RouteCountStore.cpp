/*
 * Stores hourly route counts one statement per row on the caller's connection, and reads a range
 * of hours back through a borrowed one.
 */
#include "server/storage/RouteCountStore.h"

#include "server/storage/Queries.h"

namespace brisko {

namespace q = queries::route_counts;

void RouteCountStore::Add(Connection& c, const std::vector<RouteCount>& counts) {
  for (const RouteCount& n : counts) {
    c.Run(q::kAddRouteCounts, {n.hour, n.method, n.route, n.answers, n.clientErrors, n.serverErrors});
  }
}

std::vector<RouteCount> RouteCountStore::Between(std::int64_t start, std::int64_t end) {
  std::vector<RouteCount> rows;
  // Columns are read by position, in the order of the `RouteCount` fields.
  mDatabase.Read()->Run(q::kRouteCountsSince, {start, end}, [&](const SqlRow& row) {
    rows.push_back({row.Int(0), row.Text(1), row.Text(2), row.Int(3), row.Int(4), row.Int(5)});
  });
  return rows;
}

}  // namespace brisko
