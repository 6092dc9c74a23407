// The spin wheel in the real runner scene: the key and lock, where the
// wheel rests for each result, when a result is acted on, the way out when
// no answer comes, and the reward panel's effects.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "RunnerSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/Wheel.h"
#include "game/runner/controls/WheelSectors.h"
#include "tests/game/runner/controls/QuietRunService.h"

namespace brisko {
namespace {

using wheel_sectors::Prize;

// The game service's side of the reward lookup, as the wheel sees it: it
// answers with a data pack at once, or leaves the lookup waiting (a failed
// nonce request never answers) for the test to answer.
class ScriptedRewards : public testing::QuietRunService {
 public:
  void RewardHit(InputManager& input) override {
    ++lookups;
    if (answerAtOnce) GrantData(input);
  }
  static void GrantData(InputManager& input) {
    input.HasAtmGift = 1;
    input.ID_Gift = GiftIDs::DATA;
    ScoreManager::TempInt = 0;
    ScoreManager::TempString = "2 GB";
  }
  bool answerAtOnce = true;
  int lookups = 0;
};

std::string English(TextKey key) { return std::string(LookUpText(key, LanguageId::kEnglish)->text); }

class WheelTest : public RunnerSceneFixture {
 protected:
  void SetUp() override {
    RunnerSceneFixture::SetUp();
    ScoreManager::LanID = LanguageId::kEnglish;
    StartRun();
    mDriver = std::make_unique<UiDriver>(mEngine);
  }
  void TearDown() override {
    mDriver.reset();
    RunnerSceneFixture::TearDown();
  }

  // Outside review mode with a game service that answers as scripted.
  void UseService() {
    ScoreManager::isReview = false;
    input().runService = &mService;
  }

  // The runner takes a cash machine: the run stops and the wheel shows.
  void MeetCashMachine() {
    lerp().HitATM();
    Step();
  }
  bool DragKeyTo(Vector2 to) { return mDriver->Drag("Canvas/WheelPanel/Key", to); }
  bool DragKeyIntoLock() { return DragKeyTo(*mDriver->ScreenCenter("Canvas/WheelPanel/Lock")); }

  Wheel& wheel() { return *scene().Find("Canvas/GameWheel/Disc")->GetComponent<Wheel>(); }
  GameObject& object(const char* path) { return *scene().Find(path); }
  std::string wheelText() { return *mDriver->ReadLabel("Canvas/WheelPanel/WheelTXT"); }
  Prize PrizeUnderThePointer() {
    return wheel_sectors::kArtwork[static_cast<size_t>(wheel_sectors::SectorAt(wheel().angle()))];
  }

  // Steps until the wheel has stopped turning (it switches itself off at
  // rest, or 20 steps after, with the reward panel).
  int StepUntilAtRest(int most = 2000) {
    int steps = 0;
    while (wheel().enabled() && steps < most) {
      Step();
      ++steps;
    }
    return steps;
  }

  // Leaves by whichever button the wheel offers, then waits out the countdown.
  void LeaveAndResume() {
    const char* button = object("Canvas/RewardPanel").activeSelf() ? "Canvas/RewardPanel/CollectButton"
                                                                   : "Canvas/WheelPanel/SkipButton";
    ASSERT_TRUE(mDriver->Press(button)) << mDriver->lastError();
    EXPECT_FALSE(object("Canvas/WheelPanel").activeSelf());
    EXPECT_FALSE(object("Canvas/GameWheel").activeSelf());
    Step(160);
    EXPECT_FALSE(input().lockInput) << "the countdown did not give the controls back";
    EXPECT_GT(lerp().MAX_VEL, 0) << "the run did not resume";
  }

  ScriptedRewards mService;
  std::unique_ptr<UiDriver> mDriver;
};

TEST_F(WheelTest, TheKeyMissingTheLockMovesBothAndDroppedOnItSpinsTheWheel) {
  UseService();
  MeetCashMachine();
  ASSERT_TRUE(object("Canvas/WheelPanel").activeSelf());
  ASSERT_TRUE(object("Canvas/WheelPanel/Guide").activeSelf());
  const Vector3 lockBefore = object("Canvas/WheelPanel/Lock").transform().localPosition();

  ASSERT_TRUE(DragKeyTo(*mDriver->ScreenCenter("Canvas/WheelPanel/WheelTXT"))) << mDriver->lastError();
  EXPECT_FALSE(wheel().enabled()) << "a miss spun the wheel";
  EXPECT_EQ(mService.lookups, 0);
  EXPECT_NE(object("Canvas/WheelPanel/Lock").transform().localPosition().y, lockBefore.y) << "the lock was not moved";
  EXPECT_TRUE(object("Canvas/WheelPanel/Key").GetComponent<Image>()->enabled());

  ASSERT_TRUE(DragKeyIntoLock()) << mDriver->lastError();
  EXPECT_TRUE(wheel().enabled());
  EXPECT_TRUE(wheel().speedingUp());
  EXPECT_EQ(mService.lookups, 1);
  EXPECT_EQ(wheelText(), English(TextKey::kWheelLookingForGifts));
  EXPECT_FALSE(object("Canvas/WheelPanel/Key").GetComponent<Image>()->enabled());
  EXPECT_FALSE(object("Canvas/WheelPanel/Lock").GetComponent<Image>()->enabled());
  EXPECT_FALSE(object("Canvas/WheelPanel/Guide").activeSelf());
}

TEST_F(WheelTest, AServiceRewardRestsOnADataSectorAndTheRunGoesOn) {
  UseService();
  std::set<int> limits;
  for (int spin = 0; spin < 16 && limits.size() < 2; ++spin) {
    SCOPED_TRACE("spin " + std::to_string(spin));
    const int coins = ScoreManager::CoinCount();
    MeetCashMachine();
    ASSERT_TRUE(DragKeyIntoLock()) << mDriver->lastError();
    StepUntilAtRest();
    limits.insert(wheel().fullSpeedStepsLeft());
    EXPECT_EQ(PrizeUnderThePointer(), Prize::kData) << "stopped " << wheel().angle() << " degrees from rest";
    ASSERT_TRUE(object("Canvas/RewardPanel").activeSelf());
    EXPECT_EQ(*mDriver->ReadLabel("Canvas/RewardPanel/RewardTXT"), "2 GB");
    EXPECT_EQ(ScoreManager::CoinCount(), coins) << "a data pack changes no counter of the game";
    EXPECT_EQ(input().HasAtmGift, -1) << "ready for the next cash machine";
    LeaveAndResume();
  }
  EXPECT_EQ(limits, (std::set<int>{6, 7})) << "both data sectors are reached";
}

// The wheel reads the lookup's result only at the end of each full-speed
// cycle: 50 steps of speeding up, then every 50 steps at full speed.
TEST_F(WheelTest, AResultActsOnlyAtTheEndOfAFullSpeedCycle) {
  UseService();
  mService.answerAtOnce = false;
  struct Case {
    int answeredAfter;  // steps after the spin started
    int readAt;         // the step whose cycle end acts on it
  };
  for (const Case& c : {Case{0, 100}, Case{30, 100}, Case{99, 100}, Case{100, 150}, Case{149, 150}}) {
    SCOPED_TRACE("answered after " + std::to_string(c.answeredAfter) + " steps");
    MeetCashMachine();
    wheel().SpinWheel();
    int step = 0;
    int slowingFrom = -1;
    while (step < 400 && slowingFrom < 0) {
      if (step == c.answeredAfter) ScriptedRewards::GrantData(input());
      Step();
      ++step;
      if (wheel().slowingDown()) slowingFrom = step;
    }
    const int limit = wheel().fullSpeedStepsLeft();
    EXPECT_TRUE(limit == 6 || limit == 7) << limit;
    EXPECT_EQ(slowingFrom, c.readAt + limit);
    StepUntilAtRest();
    EXPECT_EQ(PrizeUnderThePointer(), Prize::kData);
    wheel().StopSpinning();
    object("Canvas/RewardPanel").SetActive(false);
  }
}

TEST_F(WheelTest, WithNoAnswerTheWayOutResumesTheRunWithoutAGift) {
  UseService();
  mService.answerAtOnce = false;
  const int coins = ScoreManager::CoinCount();
  MeetCashMachine();
  ASSERT_TRUE(DragKeyIntoLock()) << mDriver->lastError();
  GameObject& skip = object("Canvas/WheelPanel/SkipButton");
  const int wayOutAt = Wheel::kPhaseSteps * (1 + wheel().cyclesBeforeWayOut);
  // The frame that drops the key on the lock makes the wheel's first step.
  Step(wayOutAt - 2);
  EXPECT_FALSE(skip.activeSelf()) << "offered before the last cycle ended";
  Step();
  EXPECT_TRUE(skip.activeSelf());
  EXPECT_EQ(wheelText(), English(TextKey::kWheelNoAnswer));
  EXPECT_TRUE(wheel().enabled()) << "the wheel keeps turning meanwhile";
  LeaveAndResume();
  EXPECT_EQ(input().HasAtmGift, -1);
  EXPECT_EQ(input().Got_Reward_ID, 0);
  EXPECT_EQ(ScoreManager::CoinCount(), coins);
  EXPECT_FALSE(wheel().enabled());

  // The answer the player did not wait for comes late; the next spin waits
  // for its own. At the next cash machine the key is back, and an answer
  // that comes after the way out was offered still stops the wheel on its gift.
  ScriptedRewards::GrantData(input());
  MeetCashMachine();
  EXPECT_TRUE(object("Canvas/WheelPanel/Key").GetComponent<Image>()->enabled());
  EXPECT_FALSE(wheel().enabled());
  ASSERT_TRUE(DragKeyIntoLock()) << mDriver->lastError();
  Step(wayOutAt + 10);
  ASSERT_TRUE(skip.activeSelf());
  ScriptedRewards::GrantData(input());
  StepUntilAtRest();
  EXPECT_FALSE(skip.activeSelf());
  EXPECT_TRUE(object("Canvas/RewardPanel").activeSelf());
  EXPECT_EQ(PrizeUnderThePointer(), Prize::kData);
}

// With no game service the gift is drawn on the phone at once; whatever it
// draws, the wheel rests on that gift's sectors.
TEST_F(WheelTest, TheLocalDrawRestsOnTheSectorsOfItsGift) {
  std::set<Prize> seen;
  for (int spin = 0; spin < 80 && seen.size() < 6; ++spin) {
    SCOPED_TRACE("spin " + std::to_string(spin));
    MeetCashMachine();
    wheel().SpinWheel();
    const bool gift = input().HasAtmGift == 1;
    ASSERT_TRUE(gift || input().HasAtmGift == 0) << "the local draw answers at once";
    const GiftIDs kind = input().ID_Gift;
    StepUntilAtRest();
    const Prize expected = gift ? wheel_sectors::PrizeOf(kind) : Prize::kNoGift;
    EXPECT_EQ(PrizeUnderThePointer(), expected);
    seen.insert(PrizeUnderThePointer());
    if (gift) {
      EXPECT_TRUE(object("Canvas/RewardPanel").activeSelf());
    } else {
      EXPECT_EQ(wheelText(), English(TextKey::kWheelNoPrize));
      EXPECT_TRUE(object("Canvas/WheelPanel/SkipButton").activeSelf());
    }
    LeaveAndResume();
  }
  // The phone never draws a data pack: that comes only from the service.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen.count(Prize::kData), 0u);
}

// What the reward panel and CallReward do with each reward code.
TEST_F(WheelTest, EachRewardCodeHasItsEffect) {
  struct Case {
    int code;
    const char* text;
    int coins;
    int pending;
  };
  const Case cases[] = {{0, "1 GB", 0, 0},        {1, "1000 COINS", 1000, 0}, {2, "500 COINS", 500, 0},
                        {3, "300 COINS", 300, 0}, {4, "100 COINS", 100, 0},   {5, "Magnet", 0, 5},
                        {6, "Shiled", 0, 6},      {7, "Speed Run", 0, 7}};
  GameObject& panel = object("Canvas/RewardPanel");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const int coins = ScoreManager::CoinCount();
    ScoreManager::TempInt = c.code;
    ScoreManager::TempString = c.text;
    panel.SetActive(true);
    EXPECT_EQ(*mDriver->ReadLabel("Canvas/RewardPanel/RewardTXT"), c.text);
    EXPECT_NE(object("Canvas/RewardPanel/Picture").GetComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(ScoreManager::CoinCount(), coins + c.coins);
    EXPECT_EQ(input().Got_Reward_ID, c.pending) << "power-ups wait for CallReward";
    panel.SetActive(false);

    const int magnet = lerp().MagnetTicks(), shield = lerp().ShieldTicks(), boost = lerp().BoostTicks();
    input().CallReward();
    EXPECT_EQ(input().Got_Reward_ID, 0);
    EXPECT_EQ(lerp().MagnetTicks(), c.pending == 5 ? 0 : magnet);
    EXPECT_EQ(lerp().ShieldTicks(), c.pending == 6 ? 0 : shield);
    EXPECT_EQ(lerp().BoostTicks(), c.pending == 7 ? 0 : boost);
    EXPECT_EQ(Time::timeScale, c.pending == 7 ? 2.0f : 1.0f);
    Time::timeScale = 1;
  }
}

}  // namespace
}  // namespace brisko
