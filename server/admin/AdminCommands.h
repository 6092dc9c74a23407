#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "server/config/ServiceSettings.h"

namespace brisko {

// What `brisko-service admin ...` was asked to do.
struct AdminRequest {
  std::string group;   // challenge | subscriber | user | card | balance | reward | draw | ledger
  std::string action;  // add | list | show | block | unblock | issue | credit | budget | open | run
  std::string date, type = "run", rewardType = "data", fromDate;
  std::int64_t goal = 0, gifts = 0, amount = 0;
  bool replace = false;  // challenge add: change a coming day's challenge
  std::string mobile, line = "prepaid", location;
  bool corporate = false;
  bool mobileMoney = false;
  std::int64_t count = 0, lives = 0;
  std::string rupees;  // balance credit, e.g. "250" or "99.50"
  std::optional<std::int64_t> budgetMb;
  std::string label;            // draw open
  std::string staffName, role;  // staff; passwords come on standard input
  // A missing SQLite file is refused (a mistyped --db) unless this is set.
  bool createDatabase = false;
};

// Adds the admin sub-commands under `admin`, filling `request`.
void AddAdminCommands(CLI::App& admin, AdminRequest& request);

// Runs the command on the settings' database. Exit codes: 0 done, 1 refused
// or not found (the reason on `err`), 3 the database failed.
int RunAdminCommand(const AdminRequest& request, const ServiceSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace brisko
