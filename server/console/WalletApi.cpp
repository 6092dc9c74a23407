// The console's wallet: scratch-card batches (PINs shown once) and the
// reward budget.
#include "engine/log/Log.h"
#include "server/admin/WalletActions.h"
#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

using nlohmann::json;

// Registers four console routes on the shared ServiceContext: listing card batches, issuing one,
// and reading or setting a day's reward budget. The handlers take checked input from the request,
// call the wallet or budget functions and shape the result as JSON. The two that change something
// also fill in the request's target and after, and the budget one its before, so that the change
// can be recorded.
constexpr int kBatchesShown = 200;

std::string DayOf(const ApiRequest& r, const OperatorCalendar& calendar, const std::string& given) {
  // An empty day means today by the operator's calendar, not by the server's local date.
  const std::string day = given.empty() ? calendar.Day(NowMicros()) : given;
  if (!OperatorCalendar::IsDay(day)) throw ApiError(400, "day must be a date written YYYY-MM-DD");
  (void)r;
  return day;
}

json BudgetJson(const DayBudget& b) {
  return {{"day", b.day}, {"budget_mb", b.budgetMb}, {"given_mb", b.givenMb}, {"from_settings", b.fromSettings}};
}

}  // namespace

void AddWalletApi(ConsoleApi& api) {
  ServiceContext& s = api.service();

  api.Add(http::verb::get, "/admin/api/cards/batches", rights::kRead, "", [&s](ApiRequest&) {
    json batches = json::array();
    for (const auto& b : s.wallet.CardBatches(kBatchesShown)) {
      batches.push_back({{"batch", b.id},
                         {"lives", b.lives},
                         {"cards", b.cards},
                         {"used", b.used},
                         {"unused", b.cards - b.used},
                         {"issued", b.issuedAt / 1000}});
    }
    return json{{"batches", batches}};
  });

  // The answer is the only time the PINs exist in the clear: the database
  // keeps their hashes, and the audit row only the count.
  api.Add(http::verb::post, "/admin/api/cards/batches", rights::kCards, "cards issue", [&s](ApiRequest& r) {
    const std::int64_t count = r.Number("count", 1, 100000);
    const int lives = static_cast<int>(r.Number("lives", 1, 1000));
    json cards = json::array();
    std::string batch;
    // A failure is caught here because the cards already handed to the callback carry PINs that
    // could not be shown again. If 5000 are asked for and the call throws after 2000 were handed
    // over, the answer is a 500 that still lists those 2000.
    try {
      batch = IssueCardBatch(s.database, s.settings.wallet, count, lives, [&](const std::vector<IssuedCard>& made) {
        for (const IssuedCard& card : made) cards.push_back({{"serial", card.serial}, {"pin", card.pin}});
      });
    } catch (const std::exception& e) {
      LogError(std::string("console card batch failed: ") + e.what());
      r.status = 500;
    }
    r.target = batch;
    // Counts the cards collected, not the number asked for, so a batch cut short is recorded at
    // its real size.
    r.after = {{"count", cards.size()}, {"lives", lives}};
    if (r.status == 500) {
      return json{{"error", "the database failed: " + std::to_string(cards.size()) + " of " + std::to_string(count) +
                                " cards were made, listed here; make the rest again"},
                  {"lives", lives},
                  {"cards", cards}};
    }
    r.status = 201;
    return json{{"batch", batch}, {"lives", lives}, {"cards", cards}};
  });

  api.Add(http::verb::get, "/admin/api/rewards/budget", rights::kRead, "", [&s](ApiRequest& r) {
    return BudgetJson(RewardBudgetOf(s.database, s.settings.rewards, DayOf(r, s.calendar, r.Query("day"))));
  });

  api.Add(http::verb::put, "/admin/api/rewards/budget", rights::kRewards, "reward budget", [&s](ApiRequest& r) {
    const std::string day = DayOf(r, s.calendar, r.body.contains("day") ? r.Text("day") : "");
    // The upper bound is 2^40; the shift is done in 64 bits because it would overflow a plain int.
    const std::int64_t budget = r.Number("budget_mb", 0, std::int64_t{1} << 40);
    // Read ahead of the write, since the old budget cannot be read back afterwards.
    const DayBudget before = RewardBudgetOf(s.database, s.settings.rewards, day);
    // With 500 MB already given, a budget of 400 is refused with a 409, and the request's before
    // and after stay unset.
    if (!SetRewardBudget(s.database, s.settings, day, budget)) {
      throw ApiError(409, day + " has given more than " + std::to_string(budget) + " MB already");
    }
    const DayBudget after = RewardBudgetOf(s.database, s.settings.rewards, day);
    r.target = day;
    r.before = BudgetJson(before);
    r.after = BudgetJson(after);
    return BudgetJson(after);
  });
}

}  // namespace brisko
