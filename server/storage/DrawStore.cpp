/*
 * Keeps the prize draw's points, numbers, prizes and claims. EarnPoint gives a player a point
 * together with a number, and SpendPoints takes them back. FinishDraw compares the held numbers
 * with the winning ones and stores the prizes. BeginClaim ties a player's unclaimed prizes to a
 * claim, and SettleClaim closes a claim being paid or frees its prizes again. Steps that change
 * several tables belong in one transaction of the caller, on the connection passed in.
 */
#include "server/storage/DrawStore.h"

#include <algorithm>
#include <map>

#include "server/draw/DrawNumbers.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"
#include "server/storage/WalletStore.h"

namespace brisko {
namespace {

namespace q = queries::draw;

// Random tries at a number the player does not hold, before looking at
// which are free: with a few numbers of dozens a try rarely misses.
constexpr int kRandomTries = 8;

DrawRecord ReadDraw(const SqlRow& row) { return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4)}; }

// Reads the first six columns only, so a query may add more after them, as PayingClaims does with
// the player in the seventh.
DrawStore::Claim ReadClaim(const SqlRow& row) {
  return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Text(5)};
}

// Takes the connection as a parameter so that EarnPoint can read on the writer's connection, where
// its own uncommitted rows are visible.
std::vector<int> Numbers(Connection& c, const std::string& drawId, const std::string& userId) {
  std::vector<int> numbers;
  c.Run(q::kNumbersOfPlayer, {drawId, userId},
        [&](const SqlRow& row) { numbers.push_back(static_cast<int>(row.Int(0))); });
  return numbers;
}

// False means no row was added, which EarnPoint takes as a number the player already holds.
bool AddNumber(Connection& c, const DrawStore::EarnInput& in, int number) {
  return c.Run(q::kAddNumber, {in.drawId, in.userId, std::int64_t{number}, in.now}) == 1;
}

// `prepaid` matters for normal prizes only. Large prizes leave the switch and share the final
// return with any value outside the enum.
std::string_view ChannelOf(PrizeKind kind, bool prepaid) {
  switch (kind) {
    case PrizeKind::Normal: return prepaid ? "reload" : "bill_credit";
    case PrizeKind::MobileMoney: return "mobile_money";
    case PrizeKind::Large: break;
  }
  return "manual";
}

}  // namespace

std::optional<DrawRecord> DrawStore::CurrentDraw() {
  return QueryOne(*mDatabase.Read(), q::kCurrentDraw, {}, ReadDraw);
}

std::optional<std::string> DrawStore::OpenDrawId() { return OpenDrawId(*mDatabase.Read()); }

std::optional<std::string> DrawStore::OpenDrawId(Connection& c) {
  return QueryOne(c, q::kOpenDraw, {}, [](const SqlRow& row) { return row.Text(0); });
}

// Gives an empty string, not an error, when no earlier draw is found.
std::string DrawStore::WinningBefore(std::int64_t openedAt) {
  return QueryOne(*mDatabase.Read(), q::kDrawnBefore, {openedAt}, [](const SqlRow& row) { return row.Text(0); })
      .value_or("");
}

std::vector<int> DrawStore::NumbersOf(const std::string& drawId, const std::string& userId) {
  return Numbers(*mDatabase.Read(), drawId, userId);
}

std::int64_t DrawStore::PointsOf(const std::string& userId) {
  return mDatabase.Read()->QueryInt(q::kPointsOfPlayer, {userId}).value_or(0);
}

std::vector<DrawStore::Prize> DrawStore::UnclaimedPrizes(const std::string& userId) {
  std::vector<Prize> prizes;
  mDatabase.Read()->Run(q::kUnclaimedPrizes, {userId}, [&](const SqlRow& row) {
    prizes.push_back({row.Int(0), row.Int(1)});
  });
  return prizes;
}

std::optional<DrawStore::Claim> DrawStore::LatestClaim(const std::string& userId) {
  return QueryOne(*mDatabase.Read(), q::kLatestClaim, {userId}, ReadClaim);
}

std::optional<DrawStore::Claim> DrawStore::PayingClaim(const std::string& userId) {
  return QueryOne(*mDatabase.Read(), q::kPayingClaimOfPlayer, {userId}, ReadClaim);
}

std::vector<DrawStore::Prize> DrawStore::PrizesOf(const std::string& claimId) {
  std::vector<Prize> prizes;
  mDatabase.Read()->Run(q::kPrizesOfClaim, {claimId}, [&](const SqlRow& row) {
    prizes.push_back({row.Int(0), row.Int(1)});
  });
  return prizes;
}

std::vector<DrawStore::PlayerClaim> DrawStore::PayingClaims(std::int64_t createdBefore) {
  std::vector<PlayerClaim> claims;
  mDatabase.Read()->Run(q::kPayingClaims, {createdBefore}, [&](const SqlRow& row) {
    claims.push_back({ReadClaim(row), row.Text(6)});
  });
  return claims;
}

DrawStore::Summary DrawStore::SummaryOf(const std::string& drawId) {
  return QueryOne(*mDatabase.Read(), q::kDrawSummary, {drawId},
                  [](const SqlRow& row) {
                    return Summary{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
                  })
      .value_or(Summary{});
}

std::vector<DrawStore::ManualClaim> DrawStore::ManualClaims() {
  std::vector<ManualClaim> claims;
  mDatabase.Read()->Run(q::kManualClaims, {}, [&](const SqlRow& row) {
    claims.push_back({row.Text(0), row.Text(1), row.Int(2), row.Int(3)});
  });
  return claims;
}

// Returns the new number, or nothing when no point was earned, in which case no number is picked
// by the loop and no ledger entry is written below.
std::optional<int> DrawStore::EarnPoint(Connection& c, const EarnInput& in) {
  bool earned = false;
  std::optional<int> number;
  int tries = 0;
  if (c.Dialect() == SqlDialect::Postgres) {
    // The point, a first pick and its ledger row in one round trip: a
    // PostgreSQL writer's time goes to round trips, and a first pick is
    // nearly always free.
    const int pick = RandomDrawNumber(in.highestNumber);
    ++tries;
    c.Run(q::kEarnNumberedPoint,
          {in.drawId, in.userId, in.day, std::int64_t{in.cap}, std::int64_t{pick}, in.now, in.sessionId},
          [&](const SqlRow& row) {
            // The two columns are separate answers: the point can be earned while the pick was not
            // stored, and then the loop below looks for another number.
            earned = row.Int(0) > 0;
            if (row.Int(1) > 0) number = pick;
          });
    if (!earned) return std::nullopt;
    // The combined statement has written the ledger row already, so this return must skip the one
    // at the end.
    if (number) return number;
  } else {
    // A returned row is the only sign that the point was earned; its contents are not read.
    c.Run(q::kEarnPoint, {in.drawId, in.userId, in.day, std::int64_t{in.cap}}, [&](const SqlRow&) { earned = true; });
    if (!earned) return std::nullopt;
  }
  // PostgreSQL has used one of the eight tries by now and has seven left. For a player holding 3
  // of 40 numbers, eight misses in a row have a chance of about one in a billion.
  for (int i = tries; i < kRandomTries && !number; ++i) {
    const int pick = RandomDrawNumber(in.highestNumber);
    if (AddNumber(c, in, pick)) number = pick;
  }
  if (!number) {
    // The cap is at most the highest number, so one is always free.
    const std::vector<int> held = Numbers(c, in.drawId, in.userId);
    std::vector<int> free;
    for (int n = 1; n <= in.highestNumber; ++n) {
      if (std::find(held.begin(), held.end(), n) == held.end()) free.push_back(n);
    }
    // The draw counts from 1 and the index from 0: with 4, 9 and 17 free, a draw of 2 gives index
    // 1 and so the number 9.
    number = free.at(RandomDrawNumber(static_cast<int>(free.size())) - 1);
    AddNumber(c, in, *number);
  }
  LedgerEntry entry;
  entry.entry = "draw_point_earned";
  entry.playSession = in.sessionId;
  entry.drawPoints = 1;
  entry.reference = std::to_string(*number);
  entry.at = in.now;
  WalletStore::Record(c, in.userId, entry);
  return number;
}

// Points and numbers must shrink together, since each point came with a number: a cost of 2 asks
// for two numbers to be dropped. When the points cannot be spent it returns before touching the
// numbers. The result lists the dropped numbers.
std::optional<std::vector<int>> DrawStore::SpendPoints(Connection& c, const std::string& drawId,
                                                       const std::string& userId, int cost) {
  if (c.Run(q::kSpendPoints, {drawId, userId, std::int64_t{cost}}) != 1) return std::nullopt;
  std::vector<int> dropped;
  c.Run(q::kDropNewestNumbers, {drawId, userId, std::int64_t{cost}},
        [&](const SqlRow& row) { dropped.push_back(static_cast<int>(row.Int(0))); });
  return dropped;
}

std::vector<DrawRecord> DrawStore::AllDraws(int limit) {
  std::vector<DrawRecord> draws;
  mDatabase.Read()->Run(q::kAllDraws, {std::int64_t{limit}}, [&](const SqlRow& row) { draws.push_back(ReadDraw(row)); });
  return draws;
}

std::optional<DrawRecord> DrawStore::FindDraw(const std::string& id) {
  return QueryOne(*mDatabase.Read(), q::kDrawById, {id}, ReadDraw);
}

std::vector<DrawStore::Entry> DrawStore::EntriesOf(const std::string& drawId, int limit) {
  std::vector<Entry> entries;
  mDatabase.Read()->Run(q::kEntriesOfDraw, {drawId, std::int64_t{limit}}, [&](const SqlRow& row) {
    entries.push_back({row.Text(0), row.Text(1), row.Text(2), static_cast<int>(row.Int(3))});
  });
  return entries;
}

std::vector<DrawStore::Winner> DrawStore::WinnersOf(const std::string& drawId) {
  std::vector<Winner> winners;
  mDatabase.Read()->Run(q::kWinnersOfDraw, {drawId}, [&](const SqlRow& row) {
    winners.push_back({row.Text(0), row.Text(1), row.Text(2), row.Int(3), row.Int(4), row.Text(5)});
  });
  return winners;
}

std::optional<DrawRecord> DrawStore::UndrawnDraw(Connection& c) { return QueryOne(c, q::kUndrawnDraw, {}, ReadDraw); }

void DrawStore::OpenDraw(Connection& c, const std::string& id, const std::string& label, std::int64_t now) {
  c.Run(q::kInsertDraw, {id, label, now});
}

// False when no row changed, so a caller can tell whether this call closed the draw.
bool DrawStore::CloseDraw(Connection& c, const std::string& id) { return c.Run(q::kCloseDraw, {id}) == 1; }

// Returns how many prizes were stored, not their sum, or nothing when the draw could not be
// finished. `prizesByMatches` is indexed by the number of matches, starting at zero, and needs an
// entry for each count that can occur, because at() throws beyond its end.
std::optional<std::int64_t> DrawStore::FinishDraw(Connection& c, const std::string& id, const std::vector<int>& winning,
                                                  const std::vector<std::int64_t>& prizesByMatches, std::int64_t now) {
  // Comes before any prize is inserted, so a refused call leaves the prizes as they are.
  if (c.Run(q::kFinishDraw, {id, JoinNumbers(winning), now}) != 1) return std::nullopt;
  std::map<std::string, std::vector<int>> held;
  // Rows arrive one number at a time, and matches can be counted only once a player's numbers are
  // all gathered.
  c.Run(q::kNumbersOfDraw, {id}, [&](const SqlRow& row) { held[row.Text(0)].push_back(static_cast<int>(row.Int(1))); });
  std::int64_t prizes = 0;
  for (const auto& [userId, numbers] : held) {
    const int matches = Matches(numbers, winning);
    // With prizes of 0, 0, 100 and 1000 rupees, two matches pay 100, while none or one pays
    // nothing and gets no row.
    const std::int64_t rupees = prizesByMatches.at(static_cast<std::size_t>(matches));
    if (rupees <= 0) continue;
    c.Run(q::kInsertPrize, {id, userId, std::int64_t{matches}, rupees});
    ++prizes;
  }
  return prizes;
}

// Starts a claim, resumes an unfinished one or repeats the last answer. On ToPay the caller still
// has to pay `outcome.claim` and then report the result through SettleClaim; on Recorded the claim
// is left for manual handling.
DrawStore::ClaimOutcome DrawStore::BeginClaim(Connection& c, const ClaimInput& in) {
  ClaimOutcome outcome;
  if (!QueryOne(c, q::kCurrentDraw, {}, ReadDraw)) {
    outcome.status = ClaimStatus::NoDraw;
    return outcome;
  }
  // A claim cut off before its payout was settled is paid first, whatever
  // came since: otherwise newer prizes would hide it for good.
  if (const auto paying = QueryOne(c, q::kPayingClaimOfPlayer, {in.userId}, ReadClaim)) {
    // The claim handed back is the stored one, with its own id and amount, so the payout must use
    // `outcome.claim` and not `in.claimId`.
    outcome.status = paying->path == ClaimPathOf(in.path) ? ClaimStatus::ToPay : ClaimStatus::WrongPath;
    outcome.claim = *paying;
    return outcome;
  }
  // Taking the prizes first means a claim racing this one finds none left.
  std::int64_t rupees = 0;
  // Marks the prizes with the new claim's id and adds up their amounts. That id is also what
  // kReleasePrizes needs to free them again.
  c.Run(q::kClaimPrizes, {in.userId, in.claimId}, [&](const SqlRow& row) { rupees += row.Int(0); });
  if (rupees == 0) {
    // Nothing unclaimed: a repeat of the last claim is answered as it was.
    const auto latest = QueryOne(c, q::kLatestClaim, {in.userId}, ReadClaim);
    // A failed claim is not repeated as an answer, since SettleClaim gave its prizes back. The
    // outcome then keeps its default status.
    if (!latest || latest->path != ClaimPathOf(in.path) || latest->state == "failed") return outcome;
    outcome.claim = *latest;
    outcome.status = ClaimStatus::AlreadyClaimed;
    return outcome;
  }
  // The sum decides the kind, not the single prizes: two prizes of 600 rupees are judged as one
  // payout of 1200.
  const PrizeKind kind = KindOfPrize(rupees, in.autoPayoutLimit, in.mobileMoney);
  if (kind != in.path) {
    // This is an ordinary return and not a throw, so the prizes taken above must be freed here.
    // Otherwise they would stay tied to a claim that is never inserted.
    c.Run(q::kReleasePrizes, {in.claimId});
    outcome.status = ClaimStatus::WrongPath;
    return outcome;
  }
  const bool large = kind == PrizeKind::Large;
  outcome.claim = {in.claimId, std::string(ClaimPathOf(kind)), std::string(ChannelOf(kind, in.prepaid)), in.mobile,
                   rupees,     large ? "manual" : "paying"};
  // Stored as "paying" before any money moves, so that if the payout is cut off, the player's next
  // BeginClaim finds this claim and resumes it.
  c.Run(q::kInsertClaim, {outcome.claim.id, in.userId, outcome.claim.path, outcome.claim.channel, in.mobile, rupees,
                          outcome.claim.state, in.now});
  // No ledger entry yet for an automatic payout: SettleClaim writes it once the money was paid.
  if (!large) {
    outcome.status = ClaimStatus::ToPay;
    return outcome;
  }
  LedgerEntry entry;
  entry.entry = "prize_manual";
  // The ledger counts cents, so 2500 rupees become 250,000.
  entry.amountCents = rupees * 100;
  entry.reference = in.claimId;
  entry.at = in.now;
  WalletStore::Record(c, in.userId, entry);
  outcome.status = ClaimStatus::Recorded;
  return outcome;
}

// Only the call that changes the claim's row goes on; a repeat gets false and neither frees prizes
// nor writes to the ledger a second time.
bool DrawStore::SettleClaim(Connection& c, const Claim& claim, const std::string& userId, bool paid, std::int64_t now) {
  if (c.Run(q::kSettleClaim, {claim.id, std::string(paid ? "paid" : "failed"), now}) != 1) return false;
  if (!paid) {
    // Frees the prizes of a failed payout, so the player can claim them again under a new claim
    // id.
    c.Run(q::kReleasePrizes, {claim.id});
    return true;
  }
  LedgerEntry entry;
  entry.entry = "prize_paid";
  entry.amountCents = claim.rupees * 100;
  // Joins the claim's id and its channel with a space, for example the id followed by "reload".
  entry.reference = claim.id + " " + claim.channel;
  entry.at = now;
  WalletStore::Record(c, userId, entry);
  return true;
}

}  // namespace brisko
