/*
 * Turns panel events into ServicesManager requests; without an instance they do nothing.
 */
#include "game/menu/LeaderBoardEnable.h"

#include "game/menu/ServicesManager.h"

namespace brisko {

namespace {
// GetDailyLeaderBoard's day argument that keeps the day shown.
constexpr int kSameDay = -10;
}  // namespace

void LeaderBoardEnable::OnEnable() {
  if (ServicesManager* services = ServicesManager::Instance()) services->GetLeaderBoard();
}

void DailyLeaderBoardEnable::OnEnable() {
  if (ServicesManager* services = ServicesManager::Instance()) services->GetDailyLeaderBoard(0, 0);
}

void DailyLeaderBoardEnable::ChangeDay(int i) {
  if (ServicesManager* services = ServicesManager::Instance()) services->GetDailyLeaderBoard(i, 0);
}

// A day argument of 0 is what opening the panel passes to start at day 1, so paging passes
// kSameDay to stay on the day shown.
void DailyLeaderBoardEnable::ChangeData(int i) {
  if (ServicesManager* services = ServicesManager::Instance()) services->GetDailyLeaderBoard(kSameDay, i);
}

}  // namespace brisko
