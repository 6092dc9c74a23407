#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"

namespace brisko {

// A route's answers and errors in one hour, all nodes' added together.
struct RouteCount {
  std::int64_t hour = 0;  // the hour's start, microseconds since the epoch
  std::string method;
  std::string route;
  std::int64_t answers = 0;
  std::int64_t clientErrors = 0;
  std::int64_t serverErrors = 0;
};

class RouteCountStore {
 public:
  explicit RouteCountStore(Database& database) : mDatabase(database) {}

  // Adds `counts` to what their hours hold already (a write-queue body).
  static void Add(Connection& c, const std::vector<RouteCount>& counts);
  // Every row of the hours from `start` (inclusive) to `end`, oldest first.
  [[nodiscard]] std::vector<RouteCount> Between(std::int64_t start, std::int64_t end);

 private:
  Database& mDatabase;
};

}  // namespace brisko
