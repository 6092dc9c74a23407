#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

#include "server/accounts/OperatorCalendar.h"
#include "server/config/ServiceSettings.h"
#include "server/storage/DrawStore.h"

namespace brisko {

// How draw points are earned: a runner end of play scoring at least
// `min_score` earns one number of the open draw, on the player's first
// such end of an operator day, up to `numbers_per_player` in one draw.
// The end's own transaction decides (the database holds the counts); this
// keeps the ends that cannot earn from asking it: it knows the open draw
// (read again every second) and the players already seen today in it.
class DrawPointRule {
 public:
  DrawPointRule(const DrawSettings& settings, const OperatorCalendar& calendar)
      : mSettings(settings), mCalendar(calendar) {}

  // True for one caller at a time once the open draw is a second old: it
  // reads the draw and hands it to SetOpenDraw.
  [[nodiscard]] bool ClaimRefresh(std::int64_t now);
  void SetOpenDraw(std::optional<std::string> drawId, std::int64_t now);
  // The read failed (the database away): the draw known so far stays, and
  // the next end reads again, rather than every end for a second earning
  // nothing.
  void ReadFailed() { mRefreshing.store(false); }

  // The earning to try with this end, or nothing.
  [[nodiscard]] std::optional<DrawStore::EarnInput> EarningFor(const std::string& userId, const std::string& sessionId,
                                                               std::int64_t score, std::int64_t now);
  // After the end committed: the player earned, or could not, today.
  void Seen(const DrawStore::EarnInput& earning);

 private:
  const DrawSettings& mSettings;
  const OperatorCalendar& mCalendar;
  std::atomic<std::int64_t> mReadAt{0};
  std::atomic<bool> mRefreshing{false};
  std::mutex mMutex;
  std::optional<std::string> mOpenDraw;
  // The players seen on `mDay` in `mSeenDraw`.
  std::string mSeenDraw;
  std::string mDay;
  std::unordered_set<std::string> mSeen;
};

}  // namespace brisko
