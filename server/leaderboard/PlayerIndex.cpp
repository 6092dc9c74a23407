/*
 * Keeps the players in a vector whose positions, the slots, never change, beside a map from id to
 * slot and a tree ordered by score. Apply takes the exclusive lock, replaces one player's data and
 * rebuilds the cached top list when that player was or is now on it. Find and ReplyFor take the
 * shared lock, so they run side by side and see no half-made change. The private helpers lock
 * nothing themselves and rely on the caller holding the mutex.
 */
#include "server/leaderboard/PlayerIndex.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <nlohmann/json.hpp>

#include "protocol/Replies.h"
#include "server/accounts/MobileNumber.h"

namespace brisko {
namespace {

// Negative values become 0 and anything above 2147483647 becomes 2147483647, so a large score does
// not wrap to a negative one.
std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PlayerIndex::PlayerIndex(int boardSize) : mBoardSize(boardSize) {}

// Built from the player's current fields, so it finds the tree entry only while those fields are
// the ones it was inserted with.
PlayerIndex::Key PlayerIndex::KeyOf(std::uint32_t slot) const {
  return {mPlayers[slot].bestScore, mPlayers[slot].bestAt, slot};
}

// order_of_key counts the keys that sort before this one: with a board of 10, positions 0 to 9 are
// in the top.
bool PlayerIndex::InTop(std::uint32_t slot) const {
  return mPlayers[slot].ranked && mBoard.order_of_key(KeyOf(slot)) < static_cast<std::size_t>(mBoardSize);
}

void PlayerIndex::Apply(const PlayerChange& change) {
  std::unique_lock lock(mMutex);
  const PlayerRecord& row = change.player;
  // The proposed slot is the vector's present size, which is where emplace_back below puts a new
  // player; an id already known keeps its slot.
  auto [where, added] = mSlots.try_emplace(row.id, static_cast<std::uint32_t>(mPlayers.size()));
  const std::uint32_t slot = where->second;
  if (added) {
    mPlayers.emplace_back();
  } else {
    const std::int64_t held = mPlayers[slot].version;
    // With version 7 held, changes 6 and 7 are dropped, and so is a row with seq 0; change 8 is
    // taken. Seq 0 replaces only a version of 0.
    if (change.seq == 0 ? held != 0 : change.seq <= held) return;
  }
  // Asked before the fields change: a player leaving the top list must trigger a rebuild too,
  // since someone else moves up.
  const bool wasTop = InTop(slot);
  Player& player = mPlayers[slot];
  // The old key has to go before the score and time are overwritten, or the tree would keep an
  // entry that KeyOf can no longer produce.
  if (player.ranked) mBoard.erase(KeyOf(slot));
  // Players without a nickname are shown by a masked number.
  player.display = row.name == row.mobile ? MaskedMobile(row.mobile) : row.name;
  player.location = row.location;
  player.bestScore = row.bestScore;
  player.bestAt = row.bestAt;
  player.tokenGeneration = row.tokenGeneration;
  player.version = change.seq;
  player.blocked = row.blocked;
  player.ranked = !row.blocked && row.bestScore > 0;
  if (player.ranked) mBoard.insert(KeyOf(slot));
  if (wasTop || InTop(slot)) RebuildTop();
}

void PlayerIndex::RebuildTop() {
  nlohmann::json list = nlohmann::json::array();
  int count = 0;
  for (auto it = mBoard.begin(); it != mBoard.end() && count < mBoardSize; ++it, ++count) {
    const Player& player = mPlayers[it->slot];
    FromJsonOBLeaderBoard::LeaderBoardS row{{player.display, player.location}, ClampToInt32(player.bestScore)};
    nlohmann::json item;
    to_json(item, row);
    list.push_back(std::move(item));
  }
  // Invalid UTF-8 in a name or location is replaced in the output; the default handler would throw
  // in the middle of Apply.
  mTopJson = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerIndex::Caller> PlayerIndex::Find(const std::string& id) const {
  std::shared_lock lock(mMutex);
  const auto where = mSlots.find(id);
  if (where == mSlots.end()) return std::nullopt;
  const Player& player = mPlayers[where->second];
  return Caller{player.blocked, player.tokenGeneration};
}

std::string PlayerIndex::ReplyFor(const std::string& id) const {
  std::string body;
  std::shared_lock lock(mMutex);
  body.reserve(mTopJson.size() + 64);
  std::int64_t score = 0;
  std::int64_t rank = 0;
  if (const auto where = mSlots.find(id); where != mSlots.end()) {
    const Player& player = mPlayers[where->second];
    score = player.bestScore;
    // The position counts from 0, so the best player gets rank 1; blocked players and those
    // without a score keep 0.
    if (player.ranked) rank = static_cast<std::int64_t>(mBoard.order_of_key(KeyOf(where->second))) + 1;
  }
  body += R"({"leaderboard":)";
  body += mTopJson;
  // The list, score and rank have been read under one lock and agree; the rest works on local
  // copies, so writers need not wait for it.
  lock.unlock();
  body += R"(,"currentScore":)";
  body += std::to_string(ClampToInt32(score));
  body += R"(,"currentRank":)";
  body += std::to_string(ClampToInt32(rank));
  body += '}';
  return body;
}

}  // namespace brisko
