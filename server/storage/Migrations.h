#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/storage/Connection.h"

namespace brisko {

struct Migration {
  int version;
  std::optional<SqlDialect> dialect;  // nothing: the same text on both back ends
  std::string_view script;
};

// The schema's versions, oldest first (from server/storage/migrations/*.sql).
[[nodiscard]] const std::vector<Migration>& AllMigrations();

// Brings the schema up to the newest version, each version in its own
// transaction. Several nodes starting at once take turns.
void RunMigrations(Connection& connection);

}  // namespace brisko
