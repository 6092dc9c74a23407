// admin card issue, balance credit|show, ledger show.
#include <algorithm>
#include <iomanip>
#include <ostream>

#include "server/accounts/MobileNumber.h"
#include "server/admin/AdminGroups.h"
#include "server/admin/PlayerActions.h"
#include "server/admin/WalletActions.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/storage/GatewayStore.h"
#include "server/storage/WalletStore.h"

namespace brisko {
namespace {

std::string Rupees(std::int64_t cents) { return CentsAsRupees(cents); }

int IssueCards(const AdminRequest& r, AdminContext& ctx) {
  const int lives = static_cast<int>(r.lives);
  std::int64_t issued = 0;
  // This goes to the error stream, so the output stream holds card lines alone and can be sent to
  // a file.
  ctx.err << "The PINs are shown this once: the service keeps only their hashes.\n";
  // Each transaction's cards are printed once it committed, so what a
  // failure leaves is the whole batches printed before it.
  try {
    // The callback runs once per committed transaction: a count of 2500 calls it with 1000, 1000
    // and then 500 cards.
    IssueCardBatch(ctx.database, ctx.settings.wallet, r.count, lives, [&](const std::vector<IssuedCard>& cards) {
      for (const IssuedCard& card : cards) ctx.out << card.serial << "  " << card.pin << "  " << lives << " lives\n";
      // Flushed for each transaction, because a PIN lost in a buffer cannot be recovered from its
      // stored hash.
      ctx.out.flush();
      issued += static_cast<std::int64_t>(cards.size());
    });
  } catch (const std::exception& e) {
    ctx.out.flush();
    // `issued` grows only in the callback. If the third transaction of 2500 cards fails, this
    // reads 2000 of 2500.
    ctx.err << "database failure: " << e.what() << "\n"
            << issued << " of " << r.count << " cards were issued (those printed); the rest were not made\n";
    return kAdminDatabaseFailed;
  }
  return 0;
}

// Credits the line when asked to, then prints the balance in either case, so a credit shows its
// own result. Any action but "credit" only reads.
int BalanceCommand(const AdminRequest& r, AdminContext& ctx, const std::string& mobile) {
  if (r.action == "credit") {
    const auto cents = RupeesToCents(r.rupees);
    if (!cents) {
      ctx.err << "--amount must be rupees from 0.01 to 1000000, with two decimals at most\n";
      return kAdminRefused;
    }
    // Only Done goes on to the balance below; a result other than Done or WrongLine is reported as
    // an unknown subscriber.
    switch (CreditPrepaidLine(ctx.database, mobile, *cents)) {
      case BillingResult::Done: break;
      case BillingResult::WrongLine: ctx.err << mobile << " is not a prepaid line\n"; return kAdminRefused;
      default: ctx.err << "no subscriber " << mobile << "\n"; return kAdminRefused;
    }
  }
  // A number without a stored balance is shown with LineBalance's defaults, not refused.
  const auto balance = GatewayStore(ctx.database).Balance(mobile).value_or(GatewayStore::LineBalance{});
  ctx.out << mobile << "  balance Rs. " << Rupees(balance.balanceCents) << "  bill credit Rs. "
          << Rupees(balance.billCreditCents) << "\n";
  return 0;
}

// Points, ledger entries and grants are found by the player's id, so the number is resolved to a
// user first; the closing balance line goes by the number itself.
int ShowLedger(AdminContext& ctx, const std::string& mobile) {
  const auto user = AccountStore(ctx.database).FindUserByMobile(mobile);
  if (!user) {
    ctx.err << "no player with number " << mobile << "\n";
    return kAdminRefused;
  }
  ctx.out << user->id << "  " << mobile << "  draw points " << DrawStore(ctx.database).PointsOf(user->id) << "\n";
  for (const LedgerEntry& e : WalletStore(ctx.database).EntriesOf(user->id)) {
    // setw lasts for one field, but left and right stay in force: without std::right the next
    // row's `seq` would be aligned left.
    ctx.out << std::setw(6) << e.seq << "  " << ctx.calendar.Day(e.at) << " " << ctx.calendar.TimeOfDay(e.at) << "  "
            << std::left << std::setw(18) << e.entry << std::right << "  session "
            << (e.playSession.empty() ? "-" : e.playSession) << "  points " << e.drawPoints << "  lives " << e.lives
            << "  Rs. " << Rupees(e.amountCents) << "  " << e.reference << "\n";
  }
  for (const auto& g : GatewayStore(ctx.database).GrantsOf(user->id)) {
    // A challenge grant is traced by its challenge id, a grant from another source by its play
    // session.
    ctx.out << "grant " << g.id << "  " << ctx.calendar.Day(g.grantedAt) << "  " << g.source << "  "
            << (g.source == "challenge" ? g.challengeId : g.playSession) << "  " << g.megabytes << " MB "
            << g.rewardType << "\n";
  }
  // The default request carries no "credit" action, so this call only prints the balance.
  return BalanceCommand(AdminRequest{}, ctx, mobile);
}

}  // namespace

// Cards belong to no number, so they branch off before the number is checked. The other commands
// get the normalised number, and a group other than "balance" shows the ledger.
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
