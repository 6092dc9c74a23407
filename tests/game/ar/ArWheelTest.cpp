// The AR wheel on the real scene: where it rests after each answer of the
// reward call, how long an answer that comes late keeps it turning, and
// what it shows after.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARVexaWheelEnable.h"
#include "game/ar/marker/ARWheel.h"
#include "game/ar/marker/GameController.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/TextTable.h"
#include "tests/game/ar/MarkerGameFixture.h"

namespace brisko {
namespace {

struct WheelCase {
  const char* name;
  int answerAtStep;  // fixed steps after the spin
  int hasGift, idGift;
  float restDegrees;
  int stepsToRest;
  int gift;  // shown by the reward panel; 0: "Sorry" and the skip button instead
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class ArWheelTest : public testing::MarkerGameTest, public ::testing::WithParamInterface<WheelCase> {};

float TurnDegrees(const Transform& t) {
  const float z = std::fmod(t.localEulerAngles().z + 720.0f, 360.0f);
  return z;
}

TEST_P(ArWheelTest, RestsOnTheAnswerAfterItsPhases) {
  const WheelCase& c = GetParam();
  ScoreManager::LanID = 2;  // the data pack's size is English whatever the language
  ShowMarker(true);
  StartAndCount();
  game->MidGame();
  wheel->SpinWheel();
  flow->HasAtmGift = -1;  // the offline answer came at once; this one is late
  int step = 0;
  int restedAt = -1;
  for (; step < 600 && restedAt < 0; ++step) {
    if (step == c.answerAtStep) {
      flow->HasAtmGift = c.hasGift;
      flow->ID_Gift = c.idGift;
      ScoreManager::TempString = "500 MB";
    }
    Step();
    if (wheel->mI == ARWheel::kStepsPerPhase && wheel->mSpeedDown) restedAt = step + 1;
  }
  ASSERT_EQ(restedAt, c.stepsToRest);
  EXPECT_NEAR(TurnDegrees(wheel->transform()), c.restDegrees, 0.05f);
  EXPECT_EQ(flow->HasAtmGift, -1) << "ready for the next spin";
  const int extra = c.gift == 1   ? ARWheel::kDataPackExtraSteps
                    : c.gift == 2 ? ARWheel::kBombsExtraSteps
                                  : ARWheel::kNothingExtraSteps;
  EXPECT_NEAR(ARWheel::RestDegrees(extra), c.restDegrees, 0.05f) << "the artwork's check counts the same";
  Step(ARWheel::kStepsToRewardPanel + 2);
  EXPECT_NEAR(TurnDegrees(wheel->transform()), c.restDegrees, 0.05f) << "it stands still";
  EXPECT_FALSE(wheel->enabled());
  GameObject* reward = wheel->RewardPanel;
  if (c.gift == 0) {
    EXPECT_FALSE(reward->activeInHierarchy());
    EXPECT_TRUE(wheel->SkipButton->activeInHierarchy());
    EXPECT_EQ(wheel->WheelTXT->text, LookUpText(TextKey::kArWheelNoPrize, 2)->text) << "in the player's Tamil";
    EXPECT_EQ(wheel->WheelTXT->font, flow->TamilFont);
    return;
  }
  ASSERT_TRUE(reward->activeInHierarchy());
  const auto& panel = *reward->GetComponent<ARVexaWheelEnable>();
  EXPECT_EQ(panel.Reward_Image->sprite, c.gift == 1 ? panel.RewardSprite : panel.BombSprite);
  EXPECT_EQ(panel.RewardTXT->text, "500 MB");
  EXPECT_EQ(panel.RewardTXT->font, c.gift == 1 ? flow->EnglishFont : flow->TamilFont);
}

// Speed-up 50 steps, full-speed phases of 50 until the answer is in, the
// gift's extra full-speed steps, then 50 of slowing down.
INSTANTIATE_TEST_SUITE_P(Answers, ArWheelTest,
                         ::testing::Values(WheelCase{"DataPackDuringSpeedUp", 10, 1, 0, 18, 50 + 50 + 6 + 50, 1},
                                           WheelCase{"BombsAfterAFullPhase", 120, 0, 3, 90, 50 + 2 * 50 + 8 + 50, 2},
                                           WheelCase{"NothingDuringTheFirstFullPhase", 60, 0, 2, 270, 50 + 50 + 3 + 50,
                                                     0}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

using testing::MarkerGameTest;

TEST_F(MarkerGameTest, WithoutADataPackHalfTheSpinsGiveFiveBombsAtOnce) {
  ShowMarker(true);
  int nothing = 0, bombs = 0;
  for (int i = 0; i < 2000; ++i) {
    const int held = game->bombs;
    flow->selectInAppGift();
    if (flow->ID_Gift == 2) {
      ++nothing;
      EXPECT_EQ(game->bombs, held);
      continue;
    }
    ASSERT_EQ(flow->ID_Gift, 3);
    ++bombs;
    EXPECT_EQ(game->bombs, held + 5);
    EXPECT_EQ(game->BombText->text, std::to_string(held + 5)) << "counted before the wheel stops";
    EXPECT_EQ(ScoreManager::TempString, "5 Bombs");
  }
  // r in [0, 100) gives nothing for r <= 50: 51 in 100.
  EXPECT_NEAR(nothing / 2000.0, 0.51, 0.03);
  EXPECT_GT(bombs, 0);
}

}  // namespace
}  // namespace brisko
