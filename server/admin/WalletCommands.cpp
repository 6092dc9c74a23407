// admin card issue, balance credit|show, ledger show.
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <thread>

#include "server/accounts/MobileNumber.h"
#include "server/admin/AdminGroups.h"
#include "server/admin/PlayerActions.h"
#include "server/auth/PinHash.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/storage/GatewayStore.h"
#include "server/storage/WalletStore.h"

namespace brisko {
namespace {

constexpr std::size_t kCardsPerTransaction = 1000;
constexpr auto kBetweenBatches = std::chrono::milliseconds(20);

std::string Rupees(std::int64_t cents) { return CentsAsRupees(cents); }

int IssueCards(const AdminRequest& r, AdminContext& ctx) {
  struct Card {
    std::string serial;
    std::string pin;
  };
  const int lives = static_cast<int>(r.lives);
  const auto wanted = static_cast<std::size_t>(r.count);
  std::size_t issued = 0;
  ctx.err << "The PINs are shown this once: the service keeps only their hashes.\n";
  // A transaction per batch: the service's writes wait for one batch at a
  // time, not for the whole count. Each batch is printed once it committed,
  // so what a failure leaves is the whole batches printed before it.
  while (issued < wanted) {
    std::vector<Card> cards;
    const std::size_t batch = std::min(kCardsPerTransaction, wanted - issued);
    try {
      ctx.database.Writes().RunAndWait([&](Connection& c) {
        cards.clear();
        const std::int64_t now = NowMicros();
        while (cards.size() < batch) {
          Card card{RandomHex(6), RandomDigits(static_cast<std::size_t>(ctx.settings.wallet.cardPinLength))};
          // A PIN (or serial) already issued is drawn again.
          if (WalletStore::IssueCard(c, HashCardPin(ctx.settings.wallet.cardKey, card.pin), card.serial, lives, now)) {
            cards.push_back(std::move(card));
          }
        }
      });
    } catch (const std::exception& e) {
      ctx.out.flush();
      ctx.err << "database failure: " << e.what() << "\n"
              << issued << " of " << wanted << " cards were issued (those printed); the rest were not made\n";
      return kAdminDatabaseFailed;
    }
    for (const Card& card : cards) ctx.out << card.serial << "  " << card.pin << "  " << lives << " lives\n";
    ctx.out.flush();
    issued += cards.size();
    // SQLite's busy writers retry after sleeps of their own: a moment
    // between batches lets the service's writer in rather than the next batch.
    if (issued < wanted) std::this_thread::sleep_for(kBetweenBatches);
  }
  return 0;
}

int BalanceCommand(const AdminRequest& r, AdminContext& ctx, const std::string& mobile) {
  if (r.action == "credit") {
    const auto cents = RupeesToCents(r.rupees);
    if (!cents) {
      ctx.err << "--amount must be rupees from 0.01 to 1000000, with two decimals at most\n";
      return kAdminRefused;
    }
    switch (CreditPrepaidLine(ctx.database, mobile, *cents)) {
      case BillingResult::Done: break;
      case BillingResult::WrongLine: ctx.err << mobile << " is not a prepaid line\n"; return kAdminRefused;
      default: ctx.err << "no subscriber " << mobile << "\n"; return kAdminRefused;
    }
  }
  const auto balance = GatewayStore(ctx.database).Balance(mobile).value_or(GatewayStore::LineBalance{});
  ctx.out << mobile << "  balance Rs. " << Rupees(balance.balanceCents) << "  bill credit Rs. "
          << Rupees(balance.billCreditCents) << "\n";
  return 0;
}

int ShowLedger(AdminContext& ctx, const std::string& mobile) {
  const auto user = AccountStore(ctx.database).FindUserByMobile(mobile);
  if (!user) {
    ctx.err << "no player with number " << mobile << "\n";
    return kAdminRefused;
  }
  ctx.out << user->id << "  " << mobile << "  draw points " << DrawStore(ctx.database).PointsOf(user->id) << "\n";
  for (const LedgerEntry& e : WalletStore(ctx.database).EntriesOf(user->id)) {
    ctx.out << std::setw(6) << e.seq << "  " << ctx.calendar.Day(e.at) << " " << ctx.calendar.TimeOfDay(e.at) << "  "
            << std::left << std::setw(18) << e.entry << std::right << "  session "
            << (e.playSession.empty() ? "-" : e.playSession) << "  points " << e.drawPoints << "  lives " << e.lives
            << "  Rs. " << Rupees(e.amountCents) << "  " << e.reference << "\n";
  }
  for (const auto& g : GatewayStore(ctx.database).GrantsOf(user->id)) {
    ctx.out << "grant " << g.id << "  " << ctx.calendar.Day(g.grantedAt) << "  " << g.source << "  "
            << (g.source == "challenge" ? g.challengeId : g.playSession) << "  " << g.megabytes << " MB "
            << g.rewardType << "\n";
  }
  return BalanceCommand(AdminRequest{}, ctx, mobile);
}

}  // namespace

int RunWalletCommand(const AdminRequest& r, AdminContext& ctx) {
  if (r.group == "card") return IssueCards(r, ctx);
  const auto mobile = NormaliseMobile(r.mobile);
  if (!mobile) {
    ctx.err << "--mobile is not a valid number\n";
    return kAdminRefused;
  }
  if (r.group == "balance") return BalanceCommand(r, ctx, *mobile);
  return ShowLedger(ctx, *mobile);
}

}  // namespace brisko
