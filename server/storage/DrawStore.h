#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/draw/PrizeKind.h"
#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// The prize draws: each draw's numbers held by players (their draw
// points), its winning numbers, the prizes won and their claims. Reads
// borrow a connection; writes are transaction bodies for the write queue.
class DrawStore {
 public:
  explicit DrawStore(Database& database) : mDatabase(database) {}

  // The newest draw; nothing before the first is opened.
  [[nodiscard]] std::optional<DrawRecord> CurrentDraw();
  // The console's reads: every draw (newest first), one, its entries and winners.
  [[nodiscard]] std::vector<DrawRecord> AllDraws(int limit);
  [[nodiscard]] std::optional<DrawRecord> FindDraw(const std::string& id);
  struct Entry {
    std::string userId, mobile, name;
    int number = 0;
  };
  [[nodiscard]] std::vector<Entry> EntriesOf(const std::string& drawId, int limit);
  struct Winner {
    std::string userId, mobile, name;
    std::int64_t matches = 0, rupees = 0;
    std::string claimState;  // '' while unclaimed
  };
  [[nodiscard]] std::vector<Winner> WinnersOf(const std::string& drawId);
  [[nodiscard]] std::optional<std::string> OpenDrawId();
  static std::optional<std::string> OpenDrawId(Connection& c);
  // The winning numbers of the last draw drawn before one opened at `openedAt`.
  [[nodiscard]] std::string WinningBefore(std::int64_t openedAt);
  [[nodiscard]] std::vector<int> NumbersOf(const std::string& drawId, const std::string& userId);
  // The player's draw points: numbers held in the open draw.
  [[nodiscard]] std::int64_t PointsOf(const std::string& userId);

  struct Prize {
    std::int64_t matches = 0;
    std::int64_t rupees = 0;
  };
  // Newest first.
  [[nodiscard]] std::vector<Prize> UnclaimedPrizes(const std::string& userId);

  struct Claim {
    std::string id;
    std::string path;     // the claim read: reload, cash or large
    std::string channel;  // reload, bill_credit, mobile_money or manual
    std::string mobile;
    std::int64_t rupees = 0;
    std::string state;  // paying, paid, manual or failed
  };
  [[nodiscard]] std::optional<Claim> LatestClaim(const std::string& userId);
  // The player's oldest claim still being paid, and its prizes (newest
  // first): the prizes read shows them until the claim is settled.
  [[nodiscard]] std::optional<Claim> PayingClaim(const std::string& userId);
  [[nodiscard]] std::vector<Prize> PrizesOf(const std::string& claimId);
  struct PlayerClaim {
    Claim claim;
    std::string userId;
  };
  // Claims made before `createdBefore` and still being paid, oldest first.
  [[nodiscard]] std::vector<PlayerClaim> PayingClaims(std::int64_t createdBefore);

  struct Summary {
    std::int64_t players = 0, numbers = 0, prizes = 0, prizeRupees = 0, claimedRupees = 0;
  };
  [[nodiscard]] Summary SummaryOf(const std::string& drawId);
  struct ManualClaim {
    std::string id;
    std::string mobile;
    std::int64_t rupees = 0;
    std::int64_t at = 0;
  };
  [[nodiscard]] std::vector<ManualClaim> ManualClaims();

  // --- writes
  struct EarnInput {
    std::string drawId;
    std::string userId;
    std::string sessionId;
    std::string day;
    int cap = 6;  // numbers a player may earn in one draw
    int highestNumber = 40;
    std::int64_t now = 0;
  };
  // One number, on a day without one, while the draw is open and the
  // player is below the cap, with its ledger row; the number, or nothing.
  static std::optional<int> EarnPoint(Connection& c, const EarnInput& in);
  // Takes `cost` points of the open draw and drops the newest numbers; the
  // numbers dropped, or nothing when the player holds too few.
  static std::optional<std::vector<int>> SpendPoints(Connection& c, const std::string& drawId,
                                                     const std::string& userId, int cost);

  static std::optional<DrawRecord> UndrawnDraw(Connection& c);
  static void OpenDraw(Connection& c, const std::string& id, const std::string& label, std::int64_t now);
  // From open to closed: no number is earned or spent in it any more.
  static bool CloseDraw(Connection& c, const std::string& id);
  // A closed draw gets its winning numbers and the prizes they win, by
  // `prizesByMatches`; the number of prizes, or nothing when the draw was
  // not closed (another run finished it first).
  static std::optional<std::int64_t> FinishDraw(Connection& c, const std::string& id, const std::vector<int>& winning,
                                                const std::vector<std::int64_t>& prizesByMatches, std::int64_t now);

  struct ClaimInput {
    std::string userId;
    std::string mobile;
    PrizeKind path = PrizeKind::Normal;  // the claim read used
    std::string claimId;                 // for a new claim
    bool prepaid = true;
    bool mobileMoney = false;
    std::int64_t autoPayoutLimit = 0;
    std::int64_t now = 0;
  };
  enum class ClaimStatus {
    NoDraw,
    NothingToClaim,
    WrongPath,       // the prizes are paid through another claim read
    Recorded,        // a large prize, now waiting to be paid by hand
    AlreadyClaimed,  // the same claim was made and paid before
    ToPay            // `claim` is to be paid through its channel
  };
  struct ClaimOutcome {
    ClaimStatus status = ClaimStatus::NothingToClaim;
    Claim claim;
  };
  // Every unclaimed prize of the player goes to one claim, once, even with
  // two claims racing. A claim still being paid comes first: it is handed
  // back to pay again (the gateways pay a reference once), and newer
  // prizes wait for the next claim.
  static ClaimOutcome BeginClaim(Connection& c, const ClaimInput& in);
  // After the gateway: paid, with its ledger row, or failed with its
  // prizes free again. False when the claim had left `paying` already.
  static bool SettleClaim(Connection& c, const Claim& claim, const std::string& userId, bool paid, std::int64_t now);

 private:
  Database& mDatabase;
};

}  // namespace brisko
