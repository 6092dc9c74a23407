#pragma once

#include <iosfwd>

#include "server/accounts/OperatorCalendar.h"
#include "server/admin/AdminCommands.h"
#include "server/storage/Database.h"

namespace brisko {

// What every admin command works on.
struct AdminContext {
  const ServiceSettings& settings;
  Database& database;
  const OperatorCalendar& calendar;
  std::ostream& out;
  std::ostream& err;
};

inline constexpr int kAdminRefused = 1;
inline constexpr int kAdminDatabaseFailed = 3;

// The groups of `admin`, one file each; each returns the exit code.
int RunWalletCommand(const AdminRequest& request, AdminContext& context);  // card, balance, ledger
int RunRewardCommand(const AdminRequest& request, AdminContext& context);  // reward budget
int RunDrawCommand(const AdminRequest& request, AdminContext& context);    // draw open, run, show
int RunStaffCommand(const AdminRequest& request, AdminContext& context);   // staff add, passwd, role, remove, list

}  // namespace brisko
