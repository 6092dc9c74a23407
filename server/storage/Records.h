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
  bool mobileMoney = false;  // has a mobile-money wallet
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
  std::int64_t tokenGeneration = 0;  // tokens carrying another are refused
};

// What every node keeps of a player in memory: enough to check a token,
// rank a best score and show the player on the board.
struct PlayerRecord {
  std::string id;
  std::string mobile;
  std::string name;  // the mobile number until a nickname is set
  std::string location;
  bool blocked = false;
  std::int64_t bestScore = 0;
  std::int64_t bestAt = 0;
  std::int64_t tokenGeneration = 0;
};

// A player's row as a write left it, with the number of that change in
// `player_changes` (later changes have higher numbers).
struct PlayerChange {
  std::int64_t seq = 0;
  PlayerRecord player;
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

// A prize draw; `state` is "open", "closed" (being drawn) or "drawn".
struct DrawRecord {
  std::string id;
  std::string label;  // the week's name, shown on the draw panel
  std::string state;
  std::string winning;  // the winning numbers, blank-separated, once drawn
  std::int64_t openedAt = 0;
};

// A row of the wallet ledger.
struct LedgerEntry {
  std::int64_t seq = 0;
  std::string entry;  // coin_revive, draw_point_earned, draw_point_revive, data_pack, scratch_card, prize_...
  std::string playSession;
  std::int64_t drawPoints = 0;  // change of the player's draw points
  std::int64_t lives = 0;
  std::int64_t amountCents = 0;  // charged (below 0) or paid to the player
  std::string reference;
  std::int64_t at = 0;
};

struct CompletionEntry {
  std::string name;
  std::string mobile;
  std::string location;
  std::int64_t completedAt = 0;
};

}  // namespace brisko
