// The marker game on the real scene 4, offline, with the simulated marker.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Browser.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARTracking.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/scene/ArMarkerTuning.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "tests/game/ar/MarkerGameFixture.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using testing::MarkerGameTest;
using testing::StepUntil;

// What a wait gives up after: a minute of the game's fixed steps.
constexpr int kMinute = 60 * Time::kFixedStepsPerSecond;

TEST_F(MarkerGameTest, StartsWithTheMarkerUnseenAndItsContentHidden) {
  EXPECT_FALSE(StartButtonShown());
  EXPECT_EQ(mDriver->ReadLabel("Canvas/HUD/ArStatusText"), "MARKER NOT FOUND!");
  EXPECT_FALSE(game->ARHandler->isMarkerFound);
  const Scene& scene = *SceneManager::ActiveScene();
  const GameObject* character = scene.Find("ImageTarget/MainGame/CharacterRoot");
  ASSERT_NE(character, nullptr);
  // With its collider off, the hidden character cannot be hit.
  EXPECT_FALSE(character->GetComponent<Collider>()->enabled());

  ShowMarker(true);
  EXPECT_TRUE(game->ARHandler->isMarkerFound);
  EXPECT_TRUE(character->GetComponent<Collider>()->enabled());
  EXPECT_TRUE(StartButtonShown());
  EXPECT_FALSE(mDriver->Find("Canvas/HUD/ArStatusText")->activeInHierarchy());
  // Finding the marker dismissed the first-time instructions for good.
  EXPECT_FALSE(mDriver->Find("Canvas/InstructionsDialog")->activeInHierarchy());
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kTutorialAR), "false");
}

TEST_F(MarkerGameTest, MarkerLostAndFoundMidRunContinuesTheScoreAfterANewCountdown) {
  ShowMarker(true);
  StartAndCount();
  // Three points make sure there is progress to lose, so a score wrongly set back to zero would
  // show.
  ASSERT_TRUE(StepUntil([&] { return game->score >= 3; }, [&] { Step(); }, kMinute, "three obstacles passed"));
  const int before = game->score;
  // Noted before the marker goes, to check that the second countdown resets none of them.
  const int bombs = game->bombs, diamonds = game->diamonds, nextCashMachine = game->firstATMTime;

  ShowMarker(false);
  EXPECT_FALSE(ARGameController::isPlaying);
  EXPECT_FALSE(StartButtonShown());
  EXPECT_TRUE(mDriver->Find("Canvas/HUD/ArStatusText")->activeInHierarchy());
  // Long enough for a spawner still at work to move the score on.
  StepSeconds(3);
  EXPECT_EQ(game->score, before) << "the spawning stopped where it stood";

  ShowMarker(true);
  ASSERT_TRUE(StartButtonShown());
  ASSERT_TRUE(mDriver->Press("Canvas/BtnGameSTart"));
  // 2.9 s and then 0.2 s more bracket the three seconds of the countdown: not playing after 145
  // steps, playing after 155.
  StepSeconds(2.9);
  EXPECT_FALSE(ARGameController::isPlaying) << "a new countdown runs first";
  EXPECT_EQ(game->score, before);
  StepSeconds(0.2);
  ASSERT_TRUE(ARGameController::isPlaying);
  ASSERT_TRUE(StepUntil([&] { return game->score != before; }, [&] { Step(); }, kMinute,
                        "an obstacle passed after the new countdown"));
  // The score was at least 3, so one more obstacle gives 4 or higher; a run begun afresh would
  // show 1 here.
  EXPECT_EQ(game->score, before + 1);
  EXPECT_EQ(game->bombs, bombs);
  EXPECT_EQ(game->diamonds, diamonds);
  EXPECT_EQ(game->firstATMTime, nextCashMachine);
}

// A countdown the marker cut short leaves no digit behind and lets the
// start button come back, or the player could never start again.
TEST_F(MarkerGameTest, MarkerLostDuringTheCountdownLetsThePlayerStartAgain) {
  ShowMarker(true);
  ASSERT_TRUE(mDriver->Press("Canvas/BtnGameSTart"));
  // Stops halfway through the three seconds, with a digit on screen and isCount set.
  StepSeconds(1.5);
  ASSERT_TRUE(game->isCount);
  ShowMarker(false);
  EXPECT_FALSE(game->isCount);
  EXPECT_EQ(game->counter->text, "");
  ShowMarker(true);
  ASSERT_TRUE(StartButtonShown());
  StartAndCount();
}

TEST_F(MarkerGameTest, MarkerFoundDuringTheWheelShowsNoStartButtonUntilThePlayerPlaysOn) {
  ShowMarker(true);
  StartAndCount();
  game->MidGame();
  ASSERT_TRUE(game->isWheel);
  EXPECT_TRUE(mDriver->Find("Canvas/GameWheelPanel/GameWheel")->activeInHierarchy());
  // Losing and finding the marker is what normally brings the start button back, so this is the
  // moment it could wrongly appear over the wheel.
  ShowMarker(false);
  ShowMarker(true);
  EXPECT_FALSE(StartButtonShown());
  game->StartPlay();
  EXPECT_FALSE(game->isCount) << "StartPlay does nothing while the wheel shows";

  flow->PlayOn();
  EXPECT_FALSE(game->isWheel);
  // The marker is still in view, so closing the wheel is enough to bring the button back; play
  // itself waits for the player's press.
  EXPECT_TRUE(StartButtonShown());
  EXPECT_FALSE(mDriver->Find("Canvas/GameWheelPanel")->activeInHierarchy());
}

TEST_F(MarkerGameTest, CashMachineComesExactlyAtFirstATMTimeHalfASecondAfterThatObstacle) {
  ShowMarker(true);
  // Set before the run starts, so the machine is due with the fourth obstacle instead of at the
  // score the game drew for itself.
  game->firstATMTime = 4;
  StartAndCount();
  double scoreReachedAt = -1;
  for (int step = 0; Spawned("atm").empty(); ++step) {
    ASSERT_LT(step, kMinute) << "no cash machine came at all";
    Step();
    // Taken once, on the first step that shows a score of 4; later steps at the same score leave
    // it alone.
    if (game->score == 4 && scoreReachedAt < 0) scoreReachedAt = Time::time;
    ASSERT_LE(game->score, 4) << "no cash machine came with obstacle 4";
  }
  // Both moments are only seen at the end of a step of 0.02 s, so the tolerance is just over one
  // step.
  EXPECT_NEAR(Time::time - scoreReachedAt, 0.5, 0.021);
  const GameObject& atm = *Spawned("atm").front();
  EXPECT_EQ(atm.transform().localScale(), Vector3(0.08f, 0.08f, 0.34f));
  EXPECT_EQ(atm.transform().parent(), game->SpawnParent);
  // The next machine is already drawn: counted from obstacle 4, at least ATMRandom3 and less than
  // ATMRandom4 further on.
  EXPECT_GE(game->firstATMTime, 4 + game->ATMRandom3);
  EXPECT_LT(game->firstATMTime, 4 + game->ATMRandom4);
}

TEST_F(MarkerGameTest, LanesStrictlyAlternateAtRandomnessOneAndAreRightFourInTenAtZero) {
  // Starting from the generator's own last value lets the very first draw be checked too.
  bool last = game->prevRandomBool;
  for (int i = 0; i < 200; ++i) {
    const bool lane = game->RandomnBoolGenerator(1);
    ASSERT_NE(lane, last) << "draw " << i;
    last = lane;
  }
  int right = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) right += game->RandomnBoolGenerator(0) ? 1 : 0;
  // With 20000 draws the share's standard deviation is about 0.0035, so 0.015 leaves room for more
  // than four of them.
  EXPECT_NEAR(static_cast<double>(right) / kDraws, 0.4, 0.015);
}

TEST_F(MarkerGameTest, DifficultyRisesWithTheScoreAndStopsChangingAtScoreLimit) {
  struct Values {
    float speed, spawnTime, randomness, animation;
    bool operator==(const Values&) const = default;
  };
  // Puts the game at a score, has CheckScore work out the difficulty and reads back the four
  // values it sets. Speed and spawn time are static, the other two belong to this controller.
  auto at = [&](int score) {
    game->score = score;
    game->CheckScore();
    return Values{ARGameController::speed, ARGameController::spawnTime, game->boolRandom, game->currentAnimationSpeed};
  };
  const Values start = at(0);
  EXPECT_EQ(start, (Values{game->minSpeed, game->minSpawnTime, 0, game->minAnimSpeed}));
  // These two scores still differ, while the limit and 25 beyond it equal the second: the last
  // change comes at scoreLimit - 1.
  const Values before = at(game->scoreLimit - 2);
  const Values nearly = at(game->scoreLimit - 1);
  EXPECT_NE(before, nearly);
  EXPECT_GT(nearly.speed, start.speed);
  EXPECT_LT(nearly.spawnTime, start.spawnTime);
  EXPECT_EQ(at(game->scoreLimit), nearly);
  EXPECT_EQ(at(game->scoreLimit + 25), nearly);
}

TEST_F(MarkerGameTest, OneBombClearsOnlyTheFirstOfTwoObstaclesAndPassesThroughADiamond) {
  ShowMarker(true);
  StartAndCount();
  // With just one bomb in hand the throw leaves none, so a second obstacle cannot fall to a second
  // bomb.
  game->getBomb(1);
  Scene& scene = *SceneManager::ActiveScene();
  // Ahead of the character in its lane: a diamond, then two obstacles that
  // touch each other.
  const Transform& lane = game->CharacterPosition == 1 ? *game->PositionLeft : *game->PositionRight;
  const Quaternion down = game->ObstacleRight->rotation();
  auto place = [&](const GameObject& original, float boardX) {
    // Positions are in the spawn parent's own space: x runs along the board and z picks the lane.
    // The bomb flies towards lower x, so it meets the diamond at 1.5 before the obstacles at -1.0
    // and -1.3.
    const Vector3 at = game->SpawnParent->TransformPoint({boardX, 0, lane.localPosition().z});
    return ObjectRef<GameObject>(scene.Instantiate(original, at, down, game->SpawnParent));
  };
  const ObjectRef<GameObject> diamond = place(*game->Diamond, 1.5f);
  diamond->transform().SetLocalScale({0.6f, 0.6f, 0.7f});
  const ObjectRef<GameObject> first = place(*game->Obstacles[0], -1.0f);
  const ObjectRef<GameObject> second = place(*game->Obstacles[0], -1.3f);

  game->spawnBomb();
  EXPECT_EQ(game->bombs, 0);
  ASSERT_EQ(Spawned("thrown").size(), 1u);
  const ObjectRef<GameObject> bomb = Spawned("thrown").front();
  // Stops at the first obstacle gone, or after two seconds if the bomb hits nothing.
  for (int i = 0; i < 100 && first && second; ++i) Step();
  EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "exactly one obstacle is gone";
  EXPECT_TRUE(diamond) << "the bomb passed through the diamond";
  ASSERT_TRUE(bomb);
  // The second obstacle touches the first, so these further steps also show that a bomb that has
  // gone off takes nothing more with it.
  StepSeconds(0.55);
  EXPECT_FALSE(bomb) << "the bomb goes half a second after it went off";
  EXPECT_TRUE(first || second);
}

TEST_F(MarkerGameTest, CharacterRunningIntoAnObstacleEndsTheGameForGood) {
  // Open switched these collisions off to keep the character out of harm's way; this test needs
  // the hit.
  Physics::IgnoreLayerCollision(ar_marker_tuning::kLayerPlayer, ar_marker_tuning::kLayerSpawned, false);
  ShowMarker(true);
  StartAndCount();
  Scene& scene = *SceneManager::ActiveScene();
  // Placed right at the character instead of waiting for the spawner, so that three steps are
  // enough for the contact.
  const Vector3 at = game->CharacterRoot->position() - game->ObstacleRight->up() * 0.5f;
  scene.Instantiate(*game->Obstacles[1], at, game->ObstacleRight->rotation(), game->SpawnParent);
  Step(3);
  EXPECT_TRUE(game->isDead);
  EXPECT_FALSE(ARGameController::isPlaying);
  EXPECT_TRUE(mDriver->Find("Canvas/GameOverPanel")->activeInHierarchy());
  // Calling the method directly goes past the hidden start button and checks that the dead state
  // itself blocks a new countdown.
  game->StartGame();
  EXPECT_FALSE(game->isCount) << "only the game-over panel's buttons lead on";
}

TEST_F(MarkerGameTest, WhatPassesTheCharacterIsTakenAwayByTheCleanUpVolume) {
  ShowMarker(true);
  StartAndCount();
  ASSERT_TRUE(StepUntil([&] { return !Spawned("item").empty(); }, [&] { Step(); }, kMinute, "an obstacle spawning"));
  const ObjectRef<GameObject> obstacle = Spawned("item").front();
  // Eight seconds at 50 steps each, ending early once the obstacle is destroyed and its reference
  // turns false.
  for (int i = 0; i < 50 * 8 && obstacle; ++i) Step();
  EXPECT_FALSE(obstacle) << "the solid clean-up volume met the obstacle's body";
}

// The board as the simulated camera shows it in a window: the part of the
// window its ground covers, whether all of it is in view, and whether the
// spawn anchors at its far end are.
struct BoardInView {
  // From 0 to 1, measured on the upright rectangle around the board's corners, so a board seen at
  // a slant counts for a little more than it covers.
  float share = 0;
  bool whole = false;
  bool spawnEnd = false;
};

class MarkerGameViewTest : public MarkerGameTest {
 protected:
  BoardInView SeeTheBoard(int width, int height);
};

// Sizes the window, projects the four corners of the ground and both spawn anchors, and measures
// what lies inside. The marker must be in view beforehand, as the board is placed by it.
BoardInView MarkerGameViewTest::SeeTheBoard(int width, int height) {
  namespace at = ar_marker_tuning;
  Screen::width = width;
  Screen::height = height;
  // Lets the camera and the board take up the new window size before anything is projected.
  Step(2);
  const Scene& scene = *SceneManager::ActiveScene();
  const Camera& camera = *flow->arCamera->gameObject().GetComponent<Camera>();
  const Transform& board = scene.Find("ImageTarget/MainGame")->transform();
  const auto inView = [&](Vector3 local) {
    const Vector3 p = camera.WorldToScreenPoint(board.TransformPoint(local));
    // The depth test matters because a point behind the camera can still project to coordinates
    // inside the window.
    return std::make_pair(p, p.z > 0 && p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height);
  };
  const float halfLength = at::kGroundSpacing * at::kGroundHolderScale, halfWidth = at::kGroundWidth / 2;
  // An inside-out rectangle, so that the first corner sets both ends.
  Vector2 low(1e9f), high(-1e9f);
  BoardInView seen{.whole = true, .spawnEnd = true};
  for (const float x : {-halfLength, halfLength}) {
    for (const float z : {-halfWidth, halfWidth}) {
      const auto [p, shown] = inView({x, 0, z});
      seen.whole = seen.whole && shown;
      low = glm::min(low, Vector2(p));
      high = glm::max(high, Vector2(p));
    }
  }
  // Cut to the window before the area is taken, so parts out of view do not count. In a 540 by 960
  // window a rectangle of 270 by 480 gives a share of 0.25.
  low = glm::clamp(low, Vector2(0), Vector2(width, height));
  high = glm::clamp(high, Vector2(0), Vector2(width, height));
  seen.share = (high.x - low.x) * (high.y - low.y) / static_cast<float>(width * height);
  for (const float z : {-at::kLaneZ, at::kLaneZ}) seen.spawnEnd = seen.spawnEnd && inView({at::kSpawnX, 0, z}).second;
  return seen;
}

TEST_F(MarkerGameViewTest, TheBoardFillsALandscapeWindowAsMuchAsAPortraitOneWithItsSpawnEndInView) {
  ShowMarker(true);
  const BoardInView portrait = SeeTheBoard(540, 960);
  const BoardInView landscape = SeeTheBoard(1280, 720);
  for (const auto& [name, seen] : {std::pair{"portrait", portrait}, std::pair{"landscape", landscape}}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.whole);
    EXPECT_TRUE(seen.spawnEnd);
  }
  // Without this floor two tiny boards of like size would pass the comparison below.
  EXPECT_GT(portrait.share, 0.1f);
  EXPECT_GT(landscape.share, 0.8f * portrait.share) << "portrait " << portrait.share;
  // 1.25 is the inverse of 0.8, so neither orientation may show the board more than a quarter
  // larger than the other.
  EXPECT_LT(landscape.share, 1.25f * portrait.share) << "portrait " << portrait.share;
}

TEST_F(MarkerGameTest, GameOverPanelBanksTheDiamondsAndTheBestScoreThenLeaves) {
  ShowMarker(true);
  StartAndCount();
  // Seven banked and two picked up give nine: the button adds to the bank and does not overwrite
  // it.
  SetPref(GamePrefs(), prefs::kDiamondBank, 7);
  // The preference store is fresh, so 12 beats whatever best score it starts with.
  game->score = 12;
  game->getDiamond();
  game->getDiamond();
  game->EndGame();
  ASSERT_TRUE(mDriver->Press("Canvas/GameOverPanel/HomeButton")) << mDriver->lastError();
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDiamondBank), 9);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kHighScoreAR), 12);
  EXPECT_EQ(ScoreManager::HighScoreAR(), 12);
}

class MarkerGameWithItsPageTest : public MarkerGameTest {
 protected:
  // Left empty to keep the base class from loading the scene with no settings; the test calls Open
  // once the page is filled in.
  void SetUp() override {}
  // A member and not a local of the test, because the scene is registered with its address and
  // TearDown shuts the engine down only after the test body has ended.
  GameSettings settings;  // no service base: offline, but with the game's page
};

TEST_F(MarkerGameWithItsPageTest, InstructionsCloseToTheStatusLineAndLinkToTheGamesPage) {
  settings.WebPage = "https://brisko.example/ar";
  auto browser = std::make_unique<RecordingBrowser>();
  // Taken before the move, so the test can still read what was opened after Browser owns the
  // recorder.
  RecordingBrowser& opened = *browser;
  Browser::Install(std::move(browser));
  Open(&settings);
  ASSERT_TRUE(mDriver->Find("Canvas/InstructionsDialog")->activeInHierarchy()) << "a first visit shows them";
  ASSERT_TRUE(mDriver->Press("Canvas/InstructionsDialog/LinkButton")) << mDriver->lastError();
  EXPECT_EQ(opened.opened(), std::vector<std::string>{"https://brisko.example/ar"});
  ASSERT_TRUE(mDriver->Press("Canvas/InstructionsDialog/CloseButton")) << mDriver->lastError();
  EXPECT_FALSE(mDriver->Find("Canvas/InstructionsDialog")->activeInHierarchy());
  EXPECT_EQ(mDriver->ReadLabel("Canvas/HUD/ArStatusText"), "MARKER NOT FOUND!");
  // The installed browser is shared by the whole process, so it is taken out again before other
  // tests run.
  Browser::Install(nullptr);
}

}  // namespace
}  // namespace brisko
