#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/DrawStore.h"
#include "server/storage/Records.h"

namespace brisko {

// Play sessions and the best scores they leave. Reads borrow a connection;
// writes are transaction bodies for the write queue.
class PlayStore {
 public:
  explicit PlayStore(Database& database) : mDatabase(database) {}

  [[nodiscard]] std::optional<PlaySessionRecord> FindPlaySession(const std::string& id);
  // A player's latest sessions, newest first.
  [[nodiscard]] std::vector<PlaySessionRecord> RecentSessions(const std::string& userId, int limit);

  struct StartInput {
    std::string sessionId;
    std::string userId;
    std::int64_t now = 0;
    int maxOpen = 10;  // the oldest open sessions beyond are ended, unscored
  };
  // A player's starts run one after the other on one writer; starts racing
  // on two nodes each see only the others' committed sessions, so up to
  // one more per node may stay open until that player's next start trims
  // them; locking the player for each start would cost far more than the
  // bound is worth.
  static void StartPlay(Connection& c, const StartInput& in);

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
    Plausibility plausibility;  // the runner's or the AR game's
    // A draw point to earn with this end, when the rule may give one.
    std::optional<DrawStore::EarnInput> earn;
  };
  struct EndPlayOutcome {
    SessionCheck check = SessionCheck::Open;  // Open: recorded
    std::optional<PlayerChange> newBest;      // a runner best raised
    std::optional<int> drawNumber;            // the number earned
  };
  static EndPlayOutcome EndPlay(Connection& c, const EndPlayInput& in);

  // Whether the session can take the score: it exists, is the caller's, is
  // still open, and the score is reachable in the time since it started.
  // The session, when there is one.
  static SessionCheck CheckSession(Connection& c, const std::string& sessionId, const std::string& userId,
                                   std::int64_t score, std::int64_t now, const Plausibility& plausibility,
                                   std::optional<PlaySessionRecord>* session = nullptr);

 private:
  Database& mDatabase;
};

}  // namespace brisko
