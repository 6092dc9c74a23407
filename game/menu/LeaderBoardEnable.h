#pragma once

#include "engine/core/Component.h"

namespace brisko {

// On the overall leaderboard panel: each time it is opened, reads the board.
class LeaderBoardEnable : public Component {
 public:
  void OnEnable() override;
};

// On the daily leaderboard panel: each time it is opened, reads day 1,
// page 0; its day and page buttons move from there.
class DailyLeaderBoardEnable : public Component {
 public:
  void OnEnable() override;
  // `i` days further back (positive) or towards today (negative).
  void ChangeDay(int i);
  // `i` pages on (positive) or back (negative), on the same day.
  void ChangeData(int i);
};

}  // namespace brisko
