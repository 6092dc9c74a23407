#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// A line in the operator's subscriber directory.
struct Subscriber {
  std::string mobile;  // nine digits
  bool postpaid = false;
  bool corporate = false;
  std::string location;
};

struct UserRecord {
  std::string id;
  std::string mobile;
  std::string name;  // the mobile number until a nickname is set
  std::string location;
  bool isPrepaid = false;
  bool isPostpaid = false;
  bool blocked = false;
  std::int64_t bestScore = 0;
  std::int64_t bestAt = 0;  // when the best runner score was reached
  std::int64_t bestArScore = 0;
  std::int64_t drawPoints = 0;  // prize-draw points
};

struct ChallengeRecord {
  std::string id;
  std::string day;   // YYYY-MM-DD, operator time
  std::string type;  // "run" or "coins"
  std::int64_t goal = 0;
  std::int64_t gifts = 0;
  std::int64_t giftsLeft = 0;
  std::int64_t amount = 0;  // MB per gift
  std::string rewardType;
};

struct PlaySessionRecord {
  std::string id;
  std::string userId;
  std::int64_t startedAt = 0;
  bool ended = false;
  std::string kind;  // "runner" or "ar" once ended
  std::int64_t score = 0;
};

struct LeaderboardEntry {
  std::string name;
  std::string location;
  std::int64_t score = 0;
};

struct CompletionEntry {
  std::string name;
  std::string location;
  std::int64_t completedAt = 0;
};

// Where a best score stands: higher scores first, then the earlier one.
struct RankKey {
  std::int64_t score = 0;
  std::int64_t at = 0;
  friend bool operator<(const RankKey& a, const RankKey& b) {
    return a.score != b.score ? a.score > b.score : a.at < b.at;
  }
};

}  // namespace brisko
