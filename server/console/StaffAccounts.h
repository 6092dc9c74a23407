#pragma once

#include <string>

#include "server/console/StaffPassword.h"
#include "server/storage/Database.h"

namespace brisko {

// The outcome of a change to a staff account: `problem` is empty when it
// was made; `missing` when there is no such account.
struct StaffChange {
  std::string problem;
  bool missing = false;
};

// Adding and changing staff accounts, with every check, for the admin
// commands and the console alike.
class StaffAccounts {
 public:
  StaffAccounts(Database& database, PasswordLimits limits) : mDatabase(database), mLimits(limits) {}

  StaffChange Add(const std::string& name, const std::string& role, const std::string& password);
  StaffChange SetPassword(const std::string& name, const std::string& password);
  StaffChange SetRole(const std::string& name, const std::string& role);
  StaffChange Remove(const std::string& name);

 private:
  Database& mDatabase;
  PasswordLimits mLimits;
};

}  // namespace brisko
