// The spin wheel's side of the runner's controls: the reward lookup, the
// local gift draw and the hand-over of a power-up won.
#include "engine/core/Random.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/TextTable.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/RunService.h"
#include "game/runner/controls/WheelRewards.h"

namespace brisko {

namespace {

struct LocalGift {
  int below;  // drawn when the roll (0..99) is under this and the ones before it missed
  GiftIDs gift;
  int code;
};
constexpr LocalGift kLocalGifts[] = {
    {5, GiftIDs::COINS, 1},   {10, GiftIDs::COINS, 2},  {15, GiftIDs::COINS, 3}, {20, GiftIDs::COINS, 4},
    {40, GiftIDs::MAGNET, 5}, {60, GiftIDs::SHIELD, 6}, {80, GiftIDs::BOOST, 7},
};

}  // namespace

void InputManager::RewardHit() {
  if (ScoreManager::isReview || runService == nullptr) {
    HasAtmGift = SelectInAppGifts();
    return;
  }
  runService->RewardHit(*this);
}

int InputManager::SelectInAppGifts() {
  const int roll = Random::Range(0, 100);
  for (const LocalGift& local : kLocalGifts) {
    if (roll >= local.below) continue;
    ID_Gift = local.gift;
    ScoreManager::TempInt = local.code;
    const auto key = wheel_rewards::TextOf(local.code);
    const auto text = LookUpText(*key, ScoreManager::LanID);
    ScoreManager::TempString = text ? std::string(text->text) : std::string();
    return 1;
  }
  return 0;
}

void InputManager::CallReward() {
  switch (Got_Reward_ID) {
    case wheel_rewards::kBoost: mWiring.Lerp->HitBoost(); break;
    case wheel_rewards::kShield: mWiring.Lerp->HitSheild(); break;
    case wheel_rewards::kMagnet: mWiring.Lerp->HitMagnet(); break;
    default: break;
  }
  Got_Reward_ID = 0;
}

}  // namespace brisko
