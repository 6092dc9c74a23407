/*
 * Keeps the ledger, purchases and scratch cards in step. Writes that serve a player's request
 * first check the play session, then change points, purchase or card, and add the ledger row on
 * the same connection, so the caller's transaction keeps or drops them together. A data pack takes
 * two transactions: ReservePurchase writes a charging row, and after the charge SettleCharged or
 * MovePurchase takes it on. Both of these name the state they expect, so of two racing calls one
 * finds the row already moved. A card is settled in a single transaction by RedeemCard.
 */
#include "server/storage/WalletStore.h"

#include "server/draw/DrawNumbers.h"
#include "server/storage/DrawStore.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::wallet;

// A revive or purchase only needs the session open: no score comes with it.
constexpr PlayStore::Plausibility kAnyScore{0, 0};

// Stored as the status of a purchase whose card was not accepted.
constexpr int kRefusedCard = 406;

// Takes the connection as an argument so that a write can look inside its own transaction, while
// FindPurchase reads through a borrowed one.
std::optional<WalletStore::Purchase> QueryPurchase(Connection& c, const std::string& key) {
  return QueryOne(c, q::kPurchaseByKey, {key}, [](const SqlRow& row) {
    return WalletStore::Purchase{row.Text(0), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2))};
  });
}

// False means no row went in, which ReservePurchase takes as the key being in use. Lives are
// passed apart from the input because they are 0 while charging or refused, and a card's are known
// only once it is read.
bool InsertPurchase(Connection& c, const WalletStore::PurchaseInput& in, std::string_view state, int status, int lives) {
  SqlParams params{in.key,
                   in.userId,
                   in.sessionId,
                   in.means,
                   in.mobile,
                   in.amountCents,
                   std::int64_t{lives},
                   std::string(state),
                   std::int64_t{status},
                   in.now};
  // A purchase settled at once (a card) has its settling time.
  if (state == "charging") {
    // Still open: the settling time stays null until the purchase leaves this state.
    params.emplace_back(nullptr);
  } else {
    params.emplace_back(in.now);
  }
  return c.Run(q::kInsertPurchase, params) == 1;
}

// Money the player pays is negative in the ledger: an amount of 500 cents gives -500. The
// reference joins the package or card serial and the purchase key with a space, so "P1" and "k7"
// give "P1 k7".
LedgerEntry PurchaseEntry(const WalletStore::PurchaseInput& in, int lives) {
  LedgerEntry entry;
  entry.entry = in.means;
  entry.playSession = in.sessionId;
  entry.lives = lives;
  entry.amountCents = -in.amountCents;
  entry.reference = in.reference + " " + in.key;
  entry.at = in.now;
  return entry;
}

}  // namespace

std::vector<LedgerEntry> WalletStore::EntriesOf(const std::string& userId) {
  std::vector<LedgerEntry> entries;
  mDatabase.Read()->Run(q::kEntriesOfUser, {userId}, [&](const SqlRow& row) {
    // Filled by position: the query's columns and the fields of LedgerEntry have to change
    // together.
    entries.push_back({row.Int(0), row.Text(1), row.IsNull(2) ? std::string() : row.Text(2), row.Int(3), row.Int(4),
                       row.Int(5), row.Text(6), row.Int(7)});
  });
  return entries;
}

std::vector<WalletStore::LedgerTotal> WalletStore::LedgerTotals() {
  std::vector<LedgerTotal> totals;
  mDatabase.Read()->Run(q::kLedgerTotals, {}, [&](const SqlRow& row) {
    totals.push_back({row.Text(0), row.Int(1), row.Int(2)});
  });
  return totals;
}

std::optional<WalletStore::Purchase> WalletStore::FindPurchase(const std::string& key) {
  return QueryPurchase(*mDatabase.Read(), key);
}

std::vector<WalletStore::StalePurchase> WalletStore::StalePurchases(std::int64_t chargingBefore,
                                                                    std::int64_t refundingBefore) {
  std::vector<StalePurchase> stale;
  mDatabase.Read()->Run(q::kStalePurchases, {chargingBefore, refundingBefore}, [&](const SqlRow& row) {
    stale.push_back({row.Text(0), row.Text(1), row.Text(2)});
  });
  return stale;
}

// Opens no transaction, so the row lasts only if the change it describes commits with it.
void WalletStore::Record(Connection& c, const std::string& userId, const LedgerEntry& entry) {
  c.Run(q::kRecordEntry, {userId, entry.entry, entry.playSession, entry.drawPoints, entry.lives, entry.amountCents,
                          entry.reference, entry.at});
}

PlayStore::SessionCheck WalletStore::RecordCoinRevive(Connection& c, const ReviveInput& in) {
  const auto check = PlayStore::CheckSession(c, in.sessionId, in.userId, 0, in.now, kAnyScore);
  if (check != PlayStore::SessionCheck::Open) return check;
  LedgerEntry entry;
  entry.entry = "coin_revive";
  entry.playSession = in.sessionId;
  entry.at = in.now;
  Record(c, in.userId, entry);
  return check;
}

// The outcome starts as TooFew, and that is the answer both when no draw is open and when the
// points cannot be spent. With cost 3 and lives 1 the ledger row holds -3 draw points, 1 life and
// the numbers given up.
WalletStore::ReviveOutcome WalletStore::DrawPointRevive(Connection& c, const ReviveInput& in, int cost, int lives) {
  ReviveOutcome outcome;
  outcome.session = PlayStore::CheckSession(c, in.sessionId, in.userId, 0, in.now, kAnyScore);
  if (outcome.session != PlayStore::SessionCheck::Open) {
    outcome.status = ReviveStatus::BadSession;
    return outcome;
  }
  const auto draw = DrawStore::OpenDrawId(c);
  // Spending returns the numbers dropped, or nothing when it was refused; the ledger row is
  // written only after it succeeded.
  const auto dropped = draw ? DrawStore::SpendPoints(c, *draw, in.userId, cost) : std::nullopt;
  if (!dropped) return outcome;
  LedgerEntry entry;
  entry.entry = "draw_point_revive";
  entry.playSession = in.sessionId;
  entry.drawPoints = -cost;
  entry.lives = lives;
  entry.reference = JoinNumbers(*dropped);
  entry.at = in.now;
  Record(c, in.userId, entry);
  outcome.status = ReviveStatus::Revived;
  return outcome;
}

// The row is written before any money moves, so a repeated request meets it instead of charging
// again. It starts with status 0 and no lives; SettleCharged fills in both.
WalletStore::ReserveOutcome WalletStore::ReservePurchase(Connection& c, const PurchaseInput& in) {
  ReserveOutcome outcome;
  outcome.session = PlayStore::CheckSession(c, in.sessionId, in.userId, 0, in.now, kAnyScore);
  if (outcome.session != PlayStore::SessionCheck::Open) {
    outcome.status = ReserveStatus::BadSession;
    return outcome;
  }
  // On PostgreSQL a second insert of the key waits for the first to commit.
  if (InsertPurchase(c, in, "charging", 0, 0)) return outcome;
  outcome.status = ReserveStatus::Existing;
  // The row as it stands now, which may still be charging or refunding, so the caller has to look
  // at its state.
  outcome.existing = QueryPurchase(c, in.key).value_or(Purchase{});
  return outcome;
}

// The update applies only to a row still charging. Called twice for one key, the second call
// changes no row and returns before the ledger, so the purchase is entered once.
bool WalletStore::SettleCharged(Connection& c, const PurchaseInput& in) {
  if (c.Run(q::kSettlePurchase, {in.key, std::string("charging"), std::string("done"), std::int64_t{201},
                                 std::int64_t{in.lives}, in.now}) != 1) {
    return false;
  }
  Record(c, in.userId, PurchaseEntry(in, in.lives));
  return true;
}

// Uses the same statement as SettleCharged, but with 0 lives and no ledger row, since nothing was
// bought. The states are not checked against each other here; the caller must pass a pair that
// makes sense.
bool WalletStore::MovePurchase(Connection& c, const std::string& key, std::string_view from, std::string_view to,
                               int status, std::int64_t now) {
  return c.Run(q::kSettlePurchase,
               {key, std::string(from), std::string(to), std::int64_t{status}, std::int64_t{0}, now}) == 1;
}

// The order matters: session, count of tries, earlier answer, card. Refusals return and do not
// throw, so the transaction can commit and keep the counted try and the refused row; an exception
// would roll both back.
WalletStore::CardOutcome WalletStore::RedeemCard(Connection& c, const CardInput& in) {
  CardOutcome outcome;
  const PurchaseInput& p = in.purchase;
  outcome.session = PlayStore::CheckSession(c, p.sessionId, p.userId, 0, p.now, kAnyScore);
  if (outcome.session != PlayStore::SessionCheck::Open) {
    outcome.status = CardStatus::BadSession;
    return outcome;
  }
  // Counting the try locks the player's row: the player's card requests
  // run one after the other, on any writer, and see each other's outcome.
  if (c.Run(q::kCountCardAttempt, {p.userId, p.now, in.windowStart, std::int64_t{in.attemptsPerWindow}}) != 1) {
    // No row changed means the window's tries are used up. A repeat of a known key is counted too,
    // since its earlier answer is looked up only below.
    outcome.status = CardStatus::RateLimited;
    return outcome;
  }
  // Has to follow the count, whose lock makes a parallel request with the same key finish first.
  // Without this a repeat would find its own card used and be refused.
  if (const auto earlier = QueryPurchase(c, p.key)) {
    outcome.status = earlier->state == "done" ? CardStatus::Revived : CardStatus::Refused;
    outcome.lives = earlier->lives;
    return outcome;
  }
  struct Card {
    std::string serial;
    int lives = 0;
  };
  // Taking the card and reading its serial and lives is one statement, leaving no gap for a second
  // request. No row means that no card was taken.
  const auto card = QueryOne(c, q::kUseCard, {in.pinHash, p.userId, p.sessionId, p.now}, [](const SqlRow& row) {
    return Card{row.Text(0), static_cast<int>(row.Int(1))};
  });
  if (!card) {
    // Remembers the refusal under the key, so a repeat gets the same answer without trying the PIN
    // again.
    InsertPurchase(c, p, "refused", kRefusedCard, 0);
    return outcome;
  }
  // A copy, because the ledger reference needs the serial, which the request did not have.
  PurchaseInput used = p;
  used.reference = card->serial;
  InsertPurchase(c, used, "done", 201, card->lives);
  Record(c, p.userId, PurchaseEntry(used, card->lives));
  outcome.status = CardStatus::Revived;
  outcome.lives = card->lives;
  return outcome;
}

bool WalletStore::IssueCard(Connection& c, const std::string& pinHash, const std::string& serial, int lives,
                            std::int64_t now, const std::string& batch) {
  return c.Run(q::kInsertCard, {pinHash, serial, std::int64_t{lives}, now, batch}) == 1;
}

std::vector<WalletStore::CardBatch> WalletStore::CardBatches(int limit) {
  std::vector<CardBatch> batches;
  // The limit is widened because SqlValue holds integers as 64 bits.
  mDatabase.Read()->Run(q::kCardBatches, {std::int64_t{limit}}, [&](const SqlRow& row) {
    batches.push_back({row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)});
  });
  return batches;
}

}  // namespace brisko
