#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brisko {

// The reply records of the game service, named as the game names them.
// Reading: a member missing (or null) leaves its field empty, members not
// listed are ignored, and a member of the wrong type (or an int outside 32
// bits) makes the whole body unreadable.

// Login, 201.
struct FromJsonOBMobile {
  std::string mobile;
  bool isPrepaid = false;
  bool isPostpaid = false;
};

// Login, 500: `status` 429 means a rate limit. Every refusal's body has
// this shape.
struct RateLimitCheck {
  std::int32_t status = 0;
  std::string message;
};

// The refusal message of a blocked player. Where a block answers 401, as a
// token the service no longer takes does, the message tells them apart.
inline constexpr std::string_view kBlockedPlayerMessage = "player is blocked";

// PIN, 200.
struct FromJsonOBtoken {
  std::string _id;
  std::string mobile;
  std::string name;
  std::string token;
};

// Version check, 200.
struct FromJsonOBHealth {
  std::string version;
  std::string newest_version;
  bool force_update = false;
};

// Overall leaderboard, 200. `currentRank` (1-based, 0 without a score) is
// the service's addition; the game does not read it.
struct FromJsonOBLeaderBoard {
  struct UserOB {
    std::string name;
    std::string location;
  };
  struct LeaderBoardS {
    UserOB user;
    std::int32_t score = 0;
  };
  std::vector<LeaderBoardS> leaderboard;
  std::int32_t currentScore = 0;
  std::int32_t currentRank = 0;
};

// Daily-challenge leaderboard, 200.
struct FromJsonOBDailyLeaderBoard {
  struct LeaderBoardS {
    FromJsonOBLeaderBoard::UserOB user;
    std::string time;
  };
  struct ChallengeS {
    std::string type;
    std::string rewardType;
    std::int32_t amount = 0;
    std::string date;
  };
  std::vector<LeaderBoardS> dailyLeaderBoard;
  ChallengeS challenge;
  std::int32_t count = 0;
};

// Today's challenge, 200. `price` tells whether gifts are left.
struct FromJsonOBDaily {
  struct challengeS {
    std::string _id;
    std::string type;
    std::int32_t goal = 0;
    std::int32_t restrict = 0;
    std::int32_t amount = 0;
    std::string rewardType;
  };
  challengeS challenge;
  bool price = false;
};

struct FromJsonOBVexaPoints {
  std::int32_t drawpoints = 0;
};

// Start of play, 201.
struct FromJsonOBStart {
  std::string play_session;
};

struct FromJsonOBNonceRequest {
  std::string nonce;
};

struct FromJsonOBRewardHit {
  std::string type;
  std::int32_t size = 0;  // megabytes
};

struct FromJsonOBDraw {
  std::int32_t multiplier = 0;
};

struct FromJsonOBAddPack {
  std::int32_t multiplier = 0;
  std::string signature;
};

#define BRISKO_REPLY_JSON(Record)                        \
  void to_json(nlohmann::json& j, const Record& record); \
  void from_json(const nlohmann::json& j, Record& record);
BRISKO_REPLY_JSON(FromJsonOBMobile)
BRISKO_REPLY_JSON(RateLimitCheck)
BRISKO_REPLY_JSON(FromJsonOBtoken)
BRISKO_REPLY_JSON(FromJsonOBHealth)
BRISKO_REPLY_JSON(FromJsonOBLeaderBoard::UserOB)
BRISKO_REPLY_JSON(FromJsonOBLeaderBoard::LeaderBoardS)
BRISKO_REPLY_JSON(FromJsonOBLeaderBoard)
BRISKO_REPLY_JSON(FromJsonOBDailyLeaderBoard::LeaderBoardS)
BRISKO_REPLY_JSON(FromJsonOBDailyLeaderBoard::ChallengeS)
BRISKO_REPLY_JSON(FromJsonOBDailyLeaderBoard)
BRISKO_REPLY_JSON(FromJsonOBDaily::challengeS)
BRISKO_REPLY_JSON(FromJsonOBDaily)
BRISKO_REPLY_JSON(FromJsonOBVexaPoints)
BRISKO_REPLY_JSON(FromJsonOBStart)
BRISKO_REPLY_JSON(FromJsonOBNonceRequest)
BRISKO_REPLY_JSON(FromJsonOBRewardHit)
BRISKO_REPLY_JSON(FromJsonOBDraw)
BRISKO_REPLY_JSON(FromJsonOBAddPack)
#undef BRISKO_REPLY_JSON

// The outcome of reading a reply body: the record, or why it failed.
template <class Record>
struct ReplyRead {
  std::optional<Record> record;
  std::string error;
  explicit operator bool() const { return record.has_value(); }
};

// Reads a reply body into a record; never throws.
template <class Record>
[[nodiscard]] ReplyRead<Record> ReadReply(std::string_view body);

// The body text of a record, as the service sends it.
template <class Record>
[[nodiscard]] std::string WriteReply(const Record& record);

}  // namespace brisko
