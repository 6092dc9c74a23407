/*
 * Filters out ends of play that cannot earn a draw number, using a cached open draw and the set of
 * players already seen in it that day. One caller wins ClaimRefresh and must finish with
 * SetOpenDraw; EarningFor then proposes an earning, and Seen records it after the commit.
 */
#include "server/wallet/DrawPointRule.h"

namespace brisko {
namespace {

constexpr std::int64_t kDrawReadEveryMicros = 1'000'000;

}  // namespace

bool DrawPointRule::ClaimRefresh(std::int64_t now) {
  // Read at 5,000,000, the draw is left alone at 5,900,000 and can be claimed from 6,000,000.
  if (now - mReadAt.load(std::memory_order_relaxed) < kDrawReadEveryMicros) return false;
  return !mRefreshing.exchange(true);
}

void DrawPointRule::SetOpenDraw(std::optional<std::string> drawId, std::int64_t now) {
  {
    std::lock_guard lock(mMutex);
    mOpenDraw = std::move(drawId);
  }
  // Stored before the claim is released, so the next check finds the new time.
  mReadAt.store(now, std::memory_order_relaxed);
  mRefreshing.store(false);
}

std::optional<DrawStore::EarnInput> DrawPointRule::EarningFor(const std::string& userId, const std::string& sessionId,
                                                              std::int64_t score, std::int64_t now) {
  if (score < mSettings.minScore) return std::nullopt;
  DrawStore::EarnInput earning;
  earning.day = mCalendar.Day(now);
  {
    std::lock_guard lock(mMutex);
    if (!mOpenDraw) return std::nullopt;
    earning.drawId = *mOpenDraw;
    if (earning.drawId == mSeenDraw && earning.day == mDay && mSeen.contains(userId)) return std::nullopt;
  }
  earning.userId = userId;
  earning.sessionId = sessionId;
  earning.cap = mSettings.numbersPerPlayer;
  earning.highestNumber = mSettings.highestNumber;
  earning.now = now;
  return earning;
}

void DrawPointRule::Seen(const DrawStore::EarnInput& earning) {
  std::lock_guard lock(mMutex);
  // The set covers one draw and one day, so a change of either empties it.
  if (earning.drawId != mSeenDraw || earning.day != mDay) {
    mSeenDraw = earning.drawId;
    mDay = earning.day;
    mSeen.clear();
  }
  mSeen.insert(earning.userId);
}

}  // namespace brisko
