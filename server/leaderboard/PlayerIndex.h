#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/storage/Records.h"

namespace brisko {

// Every player in memory: what a token check needs (block, token
// generation) and the overall leaderboard as an order-statistic tree of
// best scores, so the top list and any player's rank come from one state
// in O(log n) and a reply never contradicts itself. Writes put their new
// row here as soon as they commit (the writer's own node sees it at once);
// other nodes' rows arrive through the change feed. A row is taken only
// when its change is newer than the one held.
class PlayerIndex {
 public:
  explicit PlayerIndex(int boardSize);
  PlayerIndex(const PlayerIndex&) = delete;
  PlayerIndex& operator=(const PlayerIndex&) = delete;

  // seq 0 is a row read without a change number (the load at start, a
  // lookup): taken only for a player held without a newer one.
  void Apply(const PlayerChange& change);

  struct Caller {
    bool blocked = false;
    std::int64_t tokenGeneration = 0;
  };
  [[nodiscard]] std::optional<Caller> Find(const std::string& id) const;

  // The body of the leaderboard reply for this player: the top list, the
  // player's best score and 1-based rank (0 without a score).
  [[nodiscard]] std::string ReplyFor(const std::string& id) const;

 private:
  struct Player {
    std::string display;  // nickname, or the masked number
    std::string location;
    std::int64_t bestScore = 0;
    std::int64_t bestAt = 0;
    std::int64_t tokenGeneration = 0;
    std::int64_t version = 0;  // the seq of the change it came with
    bool blocked = false;
    bool ranked = false;  // on the board
  };
  // Higher scores first, then the earlier one; the slot only orders
  // scores reached in the same microsecond.
  struct Key {
    std::int64_t score;
    std::int64_t at;
    std::uint32_t slot;
  };
  struct Order {
    bool operator()(const Key& a, const Key& b) const {
      if (a.score != b.score) return a.score > b.score;
      if (a.at != b.at) return a.at < b.at;
      return a.slot < b.slot;
    }
  };
  using Board = __gnu_pbds::tree<Key, __gnu_pbds::null_type, Order, __gnu_pbds::rb_tree_tag,
                                 __gnu_pbds::tree_order_statistics_node_update>;

  [[nodiscard]] Key KeyOf(std::uint32_t slot) const;
  [[nodiscard]] bool InTop(std::uint32_t slot) const;
  void RebuildTop();

  int mBoardSize;
  mutable std::shared_mutex mMutex;
  std::unordered_map<std::string, std::uint32_t> mSlots;
  std::vector<Player> mPlayers;
  Board mBoard;
  std::string mTopJson = "[]";
};

}  // namespace brisko
