// admin reward budget.
#include <ostream>

#include "server/admin/AdminGroups.h"
#include "server/admin/WalletActions.h"
#include "server/storage/Clock.h"

namespace brisko {

// Sets the day's budget if one was given, then shows it, so both uses end with the same line.
int RunRewardCommand(const AdminRequest& r, AdminContext& ctx) {
  const std::string day = r.date.empty() ? ctx.calendar.Day(NowMicros()) : r.date;
  if (!OperatorCalendar::IsDay(day)) {
    ctx.err << "--date must be a date written YYYY-MM-DD\n";
    return kAdminRefused;
  }
  // The optional is tested first, so nothing is written without --mb. A budget below what the day
  // has already given is refused.
  if (r.budgetMb && !SetRewardBudget(ctx.database, ctx.settings, day, *r.budgetMb)) {
    ctx.err << day << " has given more than " << *r.budgetMb << " MB already\n";
    return kAdminRefused;
  }
  // Read after the write, so it shows the new budget.
  const DayBudget budget = RewardBudgetOf(ctx.database, ctx.settings.rewards, day);
  ctx.out << day << "  budget " << budget.budgetMb << " MB  given " << budget.givenMb << " MB"
          << (budget.fromSettings ? " (the setting's budget)" : "") << "\n";
  return 0;
}

}  // namespace brisko
