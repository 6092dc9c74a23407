#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/gateways/DataBundleGateway.h"
#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"
#include "server/storage/Records.h"

namespace brisko {

// Daily challenges and their completions. Reads
// borrow a connection; writes are transaction bodies for the write queue.
class ChallengeStore {
 public:
  explicit ChallengeStore(Database& database) : mDatabase(database) {}

  [[nodiscard]] std::optional<ChallengeRecord> ChallengeForDay(const std::string& day);
  [[nodiscard]] std::vector<ChallengeRecord> ListChallenges(const std::string& fromDay);
  // Blocked players are left out of both.
  [[nodiscard]] std::vector<CompletionEntry> Completions(const std::string& challengeId, std::int64_t skip, int limit);
  [[nodiscard]] std::int64_t CompletionCount(const std::string& challengeId);

  struct GoalInput {
    std::string sessionId;
    std::string userId;
    std::string challengeId;
    std::int64_t score = 0;
    std::string today;
    std::int64_t now = 0;
    PlayStore::Plausibility plausibility;
    // A coin challenge needs goal / this many seconds of play at least.
    double maxCoinsPerSecond = 500;
  };
  enum class GoalStatus {
    GiftGranted,
    NoGiftsLeft,
    BadSession,  // see `session`
    UnknownChallenge,
    NotToday,
    GoalNotReached,
    AlreadyCompleted
  };
  struct GoalOutcome {
    GoalStatus status = GoalStatus::BadSession;
    PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;
    ChallengeRecord challenge;
  };
  // A gift, while any is left, goes through `gifts` in the same transaction.
  static GoalOutcome CompleteChallenge(Connection& c, const GoalInput& in, DataBundleGateway& gifts);
  static void AddChallenge(Connection& c, const ChallengeRecord& challenge, std::int64_t now);
  // Changes the challenge of `challenge.day` when that day comes after
  // `today` (nobody has played it yet); false when there was none to change.
  static bool ChangeChallenge(Connection& c, const ChallengeRecord& challenge, const std::string& today);

 private:
  Database& mDatabase;
};

}  // namespace brisko
