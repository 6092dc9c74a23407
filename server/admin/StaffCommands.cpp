// admin staff add|passwd|role|remove|list.
#include <iostream>
#include <ostream>

#include "server/admin/AdminGroups.h"
#include "server/console/StaffAccounts.h"
#include "server/storage/StaffStore.h"

namespace brisko {
namespace {

// One line of standard input, without its line end.
std::string ReadPassword() {
  // The password keeps any spaces typed around it. At the end of input the line stays empty, and
  // an empty password goes on to StaffAccounts.
  std::string line;
  std::getline(std::cin, line);
  // getline drops only the newline, so input with CRLF ends would otherwise leave a '\r' as part
  // of the password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// An empty `problem` means the change was made. Callers build `done` before the outcome is known,
// so it is printed only on that path.
int Answer(const StaffChange& change, AdminContext& ctx, const std::string& done) {
  if (!change.problem.empty()) {
    ctx.err << change.problem << "\n";
    return kAdminRefused;
  }
  ctx.out << done << "\n";
  return 0;
}

}  // namespace

int RunStaffCommand(const AdminRequest& r, AdminContext& ctx) {
  StaffAccounts accounts(ctx.database, PasswordLimitsNamed(ctx.settings.console.passwordLimits));
  if (r.action == "list") {
    for (const StaffRecord& s : StaffStore(ctx.database).All()) {
      ctx.out << s.name << "  " << s.role << "  since " << ctx.calendar.Day(s.createdAt)
              << (s.disabled ? "  removed" : "") << "\n";
    }
    return 0;
  }
  if (r.action == "add") {
    return Answer(accounts.Add(r.staffName, r.role, ReadPassword()), ctx,
                  "staff " + r.staffName + " added as " + r.role);
  }
  if (r.action == "passwd") {
    return Answer(accounts.SetPassword(r.staffName, ReadPassword()), ctx, "password of " + r.staffName + " changed");
  }
  if (r.action == "role") {
    return Answer(accounts.SetRole(r.staffName, r.role), ctx, "staff " + r.staffName + " is now " + r.role);
  }
  // Whatever action is not matched above ends here as a removal, so a new action needs its own
  // branch before this line.
  return Answer(accounts.Remove(r.staffName), ctx, "staff " + r.staffName + " removed");
}

}  // namespace brisko
