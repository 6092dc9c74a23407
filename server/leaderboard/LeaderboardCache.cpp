/*
 * Answers leaderboard requests from memory: ReplyFor joins a ready JSON list with the user's own
 * score and rank, without asking the repository. A thread rebuilds the list and the rank keys,
 * each at its own interval. Both are immutable snapshots replaced whole under mMutex, so a reader
 * keeps the one it took while a newer one is put in place.
 */
#include "server/leaderboard/LeaderboardCache.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "protocol/Replies.h"

namespace brisko {
namespace {

// Negative values become 0 and 3000000000 becomes 2147483647, instead of wrapping around.
std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

LeaderboardCache::LeaderboardCache(Repository& repository, int size, std::chrono::milliseconds topRefresh,
                                   std::chrono::milliseconds rankRefresh)
    : mRepository(repository),
      mSize(size),
      mTopRefresh(topRefresh),
      mRankRefresh(rankRefresh),
      mTopJson(std::make_shared<const std::string>("[]")),
      mRanks(std::make_shared<const std::vector<RankKey>>()) {}

LeaderboardCache::~LeaderboardCache() {
  {
    std::lock_guard lock(mStopMutex);
    mStopping = true;
  }
  mStopSignal.notify_all();
  if (mThread.joinable()) mThread.join();
}

void LeaderboardCache::Start() {
  // The first refresh runs on the caller's thread, so its failure reaches the caller. Until then
  // the list is empty and any positive score ranks 1.
  RefreshTop();
  RefreshRanks();
  mThread = std::thread([this] { RefreshLoop(); });
}

void LeaderboardCache::RefreshTop() {
  nlohmann::json list = nlohmann::json::array();
  for (const LeaderboardEntry& entry : mRepository.TopPlayers(mSize)) {
    FromJsonOBLeaderBoard::LeaderBoardS row{{entry.name, entry.location}, ClampToInt32(entry.score)};
    nlohmann::json item;
    to_json(item, row);
    list.push_back(std::move(item));
  }
  // Invalid UTF-8 in a name is replaced; the default handler would throw, and one bad name would
  // stop the whole list from refreshing.
  auto json = std::make_shared<const std::string>(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  // The lock is taken only for the swap, so readers do not wait for the query or the JSON.
  std::lock_guard lock(mMutex);
  mTopJson = std::move(json);
}

void LeaderboardCache::RefreshRanks() {
  auto ranks = std::make_shared<const std::vector<RankKey>>(mRepository.AllRankKeys());
  std::lock_guard lock(mMutex);
  mRanks = std::move(ranks);
}

void LeaderboardCache::RefreshLoop() {
  auto nextRanks = std::chrono::steady_clock::now() + mRankRefresh;
  std::unique_lock lock(mStopMutex);
  while (!mStopSignal.wait_for(lock, mTopRefresh, [this] { return mStopping; })) {
    lock.unlock();
    try {
      RefreshTop();
      // Ranks are refreshed only on a wake-up for the list: with intervals of 5 and 12 seconds, at
      // about 15. A failed refresh leaves nextRanks as it was, so the next wake-up tries again.
      if (std::chrono::steady_clock::now() >= nextRanks) {
        RefreshRanks();
        nextRanks = std::chrono::steady_clock::now() + mRankRefresh;
      }
    } catch (const std::exception& e) {
      LogWarn(std::string("leaderboard refresh failed, serving the last one: ") + e.what());
    }
    lock.lock();
  }
}

std::string LeaderboardCache::ReplyFor(const UserRecord& user) const {
  std::shared_ptr<const std::string> top;
  std::shared_ptr<const std::vector<RankKey>> ranks;
  {
    std::lock_guard lock(mMutex);
    top = mTopJson;
    ranks = mRanks;
  }
  std::int64_t rank = 0;
  if (user.bestScore > 0) {
    const RankKey mine{user.bestScore, user.bestAt};
    // The rank is one more than the number of keys ordered before the user's: three before give
    // rank 4. This needs the keys sorted in RankKey's own order. The user's key need not be among
    // them, so a score newer than the snapshot still gets a rank. Without a positive score the
    // rank stays 0.
    rank = std::lower_bound(ranks->begin(), ranks->end(), mine) - ranks->begin() + 1;
  }
  std::string body;
  body.reserve(top->size() + 64);
  body += R"({"leaderboard":)";
  body += *top;
  body += R"(,"currentScore":)";
  body += std::to_string(ClampToInt32(user.bestScore));
  body += R"(,"currentRank":)";
  body += std::to_string(ClampToInt32(rank));
  body += '}';
  return body;
}

}  // namespace brisko
