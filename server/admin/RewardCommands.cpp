// admin reward budget.
#include <algorithm>
#include <ostream>

#include "server/admin/AdminGroups.h"
#include "server/storage/Clock.h"
#include "server/storage/RewardStore.h"

namespace brisko {
namespace {

// The writers of the service's database, one shard of a day's budget each.
int Writers(const AdminContext& ctx) {
  // Outside Postgres one shard holds the whole budget of a day; on Postgres it is split over the
  // postgresWriters setting.
  return ctx.database.Dialect() == SqlDialect::Postgres ? ctx.settings.postgresWriters : 1;
}

}  // namespace

int RunRewardCommand(const AdminRequest& r, AdminContext& ctx) {
  const std::string day = r.date.empty() ? ctx.calendar.Day(NowMicros()) : r.date;
  if (!OperatorCalendar::IsDay(day)) {
    ctx.err << "--date must be a date written YYYY-MM-DD\n";
    return kAdminRefused;
  }
  RewardStore rewards(ctx.database);
  if (r.budgetMb) {
    // The lambda fills this by reference, so the code below depends on RunAndWait not returning
    // before it has run.
    bool set = false;
    const auto& sizes = ctx.settings.rewards.sizesMb;
    // Dereferencing is valid because the settings loader refuses an empty sizes_mb list.
    const std::int64_t largest = *std::max_element(sizes.begin(), sizes.end());
    ctx.database.Writes().RunAndWait(
        [&](Connection& c) { set = RewardStore::SetBudget(c, day, *r.budgetMb, largest, Writers(ctx)); });
    if (!set) {
      ctx.err << day << " has given more than " << *r.budgetMb << " MB already\n";
      return kAdminRefused;
    }
  }
  // Read after the write, so a budget just set is what gets printed. A day with no stored budget
  // shows the setting's figure and 0 MB given.
  const auto budget = rewards.BudgetOf(day);
  ctx.out << day << "  budget " << (budget ? budget->budgetMb : ctx.settings.rewards.dailyBudgetMb) << " MB  given "
          << (budget ? budget->usedMb : 0) << " MB" << (budget ? "" : " (the setting's budget)") << "\n";
  return 0;
}

}  // namespace brisko
