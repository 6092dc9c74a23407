#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/gateways/DataBundleGateway.h"
#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// Every query of the service, in one place. Reads borrow a connection of
// the database; writes are transaction bodies for the write queue: they
// take the writer's connection, change nothing when they refuse, and return
// their outcome.
class Repository {
 public:
  explicit Repository(Database& database) : mDatabase(database) {}

  // --- reads
  [[nodiscard]] std::optional<UserRecord> FindUser(const std::string& id);
  [[nodiscard]] std::optional<UserRecord> FindUserByMobile(const std::string& mobile);
  [[nodiscard]] std::optional<Subscriber> FindSubscriber(const std::string& mobile);
  [[nodiscard]] std::optional<PlaySessionRecord> FindPlaySession(const std::string& id);
  [[nodiscard]] std::optional<ChallengeRecord> ChallengeForDay(const std::string& day);
  [[nodiscard]] std::vector<ChallengeRecord> ListChallenges(const std::string& fromDay);
  [[nodiscard]] std::vector<LeaderboardEntry> TopPlayers(int count);
  // The best runner score of every player who has one, best first.
  [[nodiscard]] std::vector<RankKey> AllRankKeys();
  [[nodiscard]] std::vector<CompletionEntry> Completions(const std::string& challengeId, std::int64_t skip,
                                                         int limit);
  [[nodiscard]] std::int64_t CompletionCount(const std::string& challengeId);

  // --- writes (run on the write queue)
  struct LoginInput {
    std::string mobile;
    std::string address;
    std::string pinHash;
    std::int64_t now = 0;
    std::int64_t pinExpiresAt = 0;
    int pinTries = 3;
    std::int64_t windowStart = 0;  // attempts after this count against the limit
    int limit = 3;
    bool provisionPrepaid = false;  // add the number to the directory (dev)
  };
  enum class LoginOutcome { PinStored, RateLimited };
  static LoginOutcome RecordLogin(Connection& c, const LoginInput& in);

  struct PinInput {
    std::string mobile;
    std::string pinHash;
    std::int64_t now = 0;
    std::string newUserId;  // used when this is the number's first login
  };
  enum class PinStatus { Accepted, Refused, Blocked };
  struct PinOutcome {
    PinStatus status = PinStatus::Refused;
    UserRecord user;
  };
  static PinOutcome AcceptPin(Connection& c, const PinInput& in);

  enum class NicknameOutcome { Accepted, Taken };
  static NicknameOutcome SetNickname(Connection& c, const std::string& userId, const std::string& name);

  static void StartPlay(Connection& c, const std::string& sessionId, const std::string& userId,
                        std::int64_t now);

  // A score is plausible when it is at most `pointsPerSecond` times the
  // session's age in seconds plus `slack`.
  struct Plausibility {
    double pointsPerSecond = 100;
    std::int64_t slack = 50;
  };

  enum class SessionCheck { Open, Unknown, NotYours, Ended, Implausible };

  struct EndPlayInput {
    std::string sessionId;
    std::string userId;
    std::int64_t score = 0;
    bool runner = true;  // runner scores count for the leaderboard, AR ones do not
    std::int64_t now = 0;
    Plausibility plausibility;
  };
  // Open means recorded.
  static SessionCheck EndPlay(Connection& c, const EndPlayInput& in);

  struct GoalInput {
    std::string sessionId;
    std::string userId;
    std::string mobile;
    std::string challengeId;
    std::int64_t score = 0;
    std::string today;
    std::int64_t now = 0;
    Plausibility plausibility;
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
    SessionCheck session = SessionCheck::Open;
    ChallengeRecord challenge;
  };
  // A gift, while any is left, goes through `gifts` in the same transaction.
  static GoalOutcome CompleteChallenge(Connection& c, const GoalInput& in, DataBundleGateway& gifts);
  // A row of the `data_grants` ledger.
  static void RecordGrant(Connection& c, const DataGrant& grant);

  static void AddChallenge(Connection& c, const ChallengeRecord& challenge, std::int64_t now);
  static void PutSubscriber(Connection& c, const Subscriber& subscriber, std::int64_t now);
  // False when no user has that number.
  static bool SetBlocked(Connection& c, const std::string& mobile, bool blocked);

 private:
  Database& mDatabase;
};

}  // namespace brisko
