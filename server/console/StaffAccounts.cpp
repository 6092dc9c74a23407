/*
 * Makes changes to staff accounts: the input is checked first, a password is hashed, and then one
 * store call is run through the database's writes and waited for. The store's true or false comes
 * back in a local flag, which becomes either an empty StaffChange or one with a problem. Callers
 * must look at the result, as a refusal is returned and not thrown.
 */
#include "server/console/StaffAccounts.h"

#include "server/console/StaffRoles.h"
#include "server/storage/Clock.h"
#include "server/storage/StaffStore.h"

namespace brisko {
namespace {

// A refusal for bad input or a taken name; `missing` stays false, which tells it from the one
// below.
StaffChange Refused(std::string problem) { return {std::move(problem), false}; }
StaffChange Missing(const std::string& name) { return {"no staff " + name, true}; }

}  // namespace

StaffChange StaffAccounts::Add(const std::string& name, const std::string& role, const std::string& password) {
  if (const auto problem = StaffNameProblem(name)) return Refused(*problem);
  if (!IsStaffRole(role)) return Refused("the role must be viewer, support, draw_manager or admin");
  if (const auto problem = StaffPasswordProblem(password)) return Refused(*problem);
  // The hash is made here, ahead of the write, because it is slow on purpose and would hold up
  // other writes if made inside it.
  const StaffRecord staff{name, role, HashStaffPassword(password, mLimits), NowMicros(), false};
  bool added = false;
  // Capturing locals by reference is sound only because RunAndWait returns after the job has run.
  mDatabase.Writes().RunAndWait([&](Connection& c) { added = StaffStore::Add(c, staff); });
  if (!added) return Refused("there is already staff named " + name);
  return {};
}

StaffChange StaffAccounts::SetPassword(const std::string& name, const std::string& password) {
  if (const auto problem = StaffPasswordProblem(password)) return Refused(*problem);
  const std::string hash = HashStaffPassword(password, mLimits);
  bool found = false;
  mDatabase.Writes().RunAndWait([&](Connection& c) { found = StaffStore::SetPassword(c, name, hash); });
  return found ? StaffChange{} : Missing(name);
}

StaffChange StaffAccounts::SetRole(const std::string& name, const std::string& role) {
  if (!IsStaffRole(role)) return Refused("the role must be viewer, support, draw_manager or admin");
  bool found = false;
  mDatabase.Writes().RunAndWait([&](Connection& c) { found = StaffStore::SetRole(c, name, role); });
  return found ? StaffChange{} : Missing(name);
}

StaffChange StaffAccounts::Remove(const std::string& name) {
  bool found = false;
  mDatabase.Writes().RunAndWait([&](Connection& c) { found = StaffStore::Remove(c, name); });
  return found ? StaffChange{} : Missing(name);
}

}  // namespace brisko
