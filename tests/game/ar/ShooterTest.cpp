// The shooter: a small field of sixteen fallers whose kinds each test
// chooses, seen by a camera taps are cast through.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/ar/shooter/AR_Counter_2.h"
#include "game/ar/shooter/Faller.h"
#include "game/ar/shooter/TriGameController.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using Kind = Faller::OB_T;

class ShooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    Time::Reset();
    Screen::Reset();
    Random::InitState(3);
    mDriver = std::make_unique<UiDriver>(mEngine);
  }
  void TearDown() override {
    mEngine.Shutdown();
    mDriver.reset();
  }

  // Every faller of the field is of `kind`, unless `kinds` says per faller.
  void Open(Kind kind, int energy = 200, const std::vector<Kind>& kinds = {}) {
    mEngine.scenes().Register(5, "Shooter", [&](Scene& scene) {
      GameObject& cameraObject = scene.CreateObject("Camera");
      cameraObject.transform().SetPosition({0, 3, -20});
      camera = &cameraObject.AddComponent<Camera>();
      game = &scene.CreateObject("TriGameController").AddComponent<TriGameController>();
      game->Cam = camera;
      game->EnergyVAl = energy;
      energyBar = &scene.CreateObject("Energy").AddComponent<Image>();
      game->EnergyValImage = energyBar;
      gameOver = &scene.CreateObject("GameOverPanel");
      gameOver->SetActive(false);
      game->GameOverPanel = gameOver;
      Label& digits = scene.CreateObject("Counter").AddComponent<Label>();
      counter = &digits.gameObject().AddComponent<AR_Counter_2>();
      counter->CounterLBL = &digits;
      counter->inputManager = game;
      counter->SetEnabled(false);
      game->Counter_2 = counter;
      for (int i = 0; i < TriGameController::kFallers; ++i) {
        GameObject& object = scene.CreateObject("Faller_" + std::to_string(i));
        object.SetLayer(TriGameController::kShootableLayer);
        object.transform().SetLocalPosition(Faller::kOutOfView);
        object.AddComponent<Collider>().size = {1.5f, 1.5f, 1.5f};
        auto& faller = object.AddComponent<Faller>();
        faller.triGameController = game;
        faller.ob_T = kinds.empty() ? kind : kinds[static_cast<size_t>(i)];
        faller.SpawnPoints = {{-6, 8, 0}, {-2, 8, 0}, {2, 8, 0}, {6, 8, 0}};
        faller.SetEnabled(false);
        game->mFallerAry[static_cast<size_t>(i)] = &faller;
      }
    });
    ASSERT_TRUE(mEngine.scenes().LoadNow(5));
    mDriver->Step();
  }
  // `steps` fixed steps, however the frames' time adds up.
  void Step(int steps = 1) {
    const std::int64_t until = Time::fixedStepCount + steps;
    EXPECT_TRUE(brisko::testing::StepUntil([&] { return Time::fixedStepCount >= until; }, [&] { mDriver->Step(); },
                                           100 * steps, "the fixed steps moving on"));
  }
  // The fallers on their way.
  [[nodiscard]] std::vector<Faller*> Falling() const {
    std::vector<Faller*> falling;
    for (Faller* f : game->mFallerAry) {
      if (f->enabled()) falling.push_back(f);
    }
    return falling;
  }
  // Runs the wave clock (20 at the start) to its wave.
  [[nodiscard]] ::testing::AssertionResult RunToWave() {
    return brisko::testing::StepUntil([&] { return !Falling().empty(); }, [&] { Step(); },
                                      60 * Time::kFixedStepsPerSecond, "a wave falling");
  }
  void Tap(const Faller& target) {
    const Vector3 on = camera->WorldToScreenPoint(target.transform().position());
    mDriver->Tap({on.x, on.y});
  }

  Engine mEngine;
  std::unique_ptr<UiDriver> mDriver;
  TriGameController* game = nullptr;
  Camera* camera = nullptr;
  Image* energyBar = nullptr;
  GameObject* gameOver = nullptr;
  AR_Counter_2* counter = nullptr;
};

TEST_F(ShooterTest, NothingFallsUntilTheCountdownHasRunThenTheFirstWaveComes30StepsLater) {
  Open(Kind::type_1);
  Step(200);
  EXPECT_TRUE(Falling().empty());
  game->StartCounter();
  Step(1);  // armed after this frame
  Step(149);
  EXPECT_FALSE(game->Playing);
  Step(1);
  ASSERT_TRUE(game->Playing) << "150 fixed steps after it was armed";
  EXPECT_EQ(game->waveClock(), 20);
  Step(29);
  EXPECT_TRUE(Falling().empty());
  Step(1);
  EXPECT_EQ(Falling().size(), 4u);
}

TEST_F(ShooterTest, AWaveOfFourType3ThatLandCosts120) {
  Open(Kind::type_3, 200);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  ASSERT_EQ(Falling().size(), 4u);
  Step(175);
  EXPECT_TRUE(Falling().empty());
  EXPECT_EQ(game->EnergyVAl, 80);
  EXPECT_FLOAT_EQ(energyBar->fillAmount, 0.8f);
}

TEST_F(ShooterTest, AShotBombCosts25AndALandedOneNothing) {
  Open(Kind::bomb, 100);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  Step(60);
  const std::vector<Faller*> wave = Falling();
  ASSERT_EQ(wave.size(), 4u);
  Tap(*wave[1]);
  EXPECT_FALSE(wave[1]->enabled()) << "the tap's ray through the camera hit it";
  EXPECT_EQ(wave[1]->transform().localPosition(), Faller::kOutOfView);
  EXPECT_EQ(game->EnergyVAl, 75);
  Step(250);
  EXPECT_EQ(game->EnergyVAl, 75);
}

TEST_F(ShooterTest, TapsOnNothingOnTagsBeginningWithXAndWhileStoppedAreIgnored) {
  Open(Kind::bomb, 100);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  Step(40);
  std::vector<Faller*> wave = Falling();
  mDriver->Tap({5, 5});
  wave[0]->gameObject().SetTag("X_shield");
  Tap(*wave[0]);
  game->StopGame();
  Tap(*wave[2]);
  EXPECT_EQ(Falling().size(), 4u);
  EXPECT_EQ(game->EnergyVAl, 100);
}

TEST_F(ShooterTest, TheNextWaveStartsOnlyAfterAllFourOfTheCurrentOneAreDone) {
  Open(Kind::type_2);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  std::vector<Faller*> wave = Falling();
  ASSERT_EQ(wave.size(), 4u);
  for (int i = 0; i < 3; ++i) wave[static_cast<size_t>(i)]->ShootHit();
  Step(100);
  EXPECT_EQ(game->waveClock(), TriGameController::kClockLimit) << "the clock waits for the fourth";
  EXPECT_EQ(game->finishedInWave(), 3);
  Step(200 - 100);  // the fourth lands, and starts the clock
  ASSERT_TRUE(Falling().empty());
  EXPECT_EQ(game->waveClock(), 0);
  Step(TriGameController::kClockLimit - 1);
  EXPECT_TRUE(Falling().empty());
  Step(1);
  EXPECT_EQ(Falling().size(), 4u);
}

TEST_F(ShooterTest, GroupMembersAreUsedInTheOrder1230) {
  Open(Kind::type_1);
  game->StartGame();
  std::array<std::vector<int>, TriGameController::kGroups> used;
  for (int round = 0; round < 12; ++round) {
    ASSERT_TRUE(RunToWave());
    // In the order of their spawn points, which is the order they were taken in.
    std::vector<Faller*> wave = Falling();
    std::sort(wave.begin(), wave.end(), [](Faller* a, Faller* b) { return a->mStartPoint.x < b->mStartPoint.x; });
    for (Faller* f : wave) {
      int index = 0;
      while (game->mFallerAry[static_cast<size_t>(index)] != f) ++index;
      used[static_cast<size_t>(index / 4)].push_back(index % 4);
      f->ShootHit();
    }
  }
  int seen = 0;
  for (const std::vector<int>& members : used) {
    for (size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i], static_cast<int>((i + 1) % 4));
    seen += static_cast<int>(members.size());
  }
  EXPECT_EQ(seen, 48);
}

TEST_F(ShooterTest, AStopDuringTheClockResumesAtTheSameStepAfterTheCountdown) {
  Open(Kind::type_1);
  game->StartGame();
  Step(13);
  ASSERT_EQ(game->waveClock(), 33);
  game->StopGame();
  EXPECT_EQ(game->waveClock(), TriGameController::kStopped);
  Step(300);
  EXPECT_TRUE(Falling().empty());
  game->StartCounter();
  Step(151);
  ASSERT_TRUE(game->Playing);
  EXPECT_EQ(game->waveClock(), 33);
  Step(TriGameController::kClockLimit - 33);
  EXPECT_EQ(Falling().size(), 4u);
}

TEST_F(ShooterTest, AStopHoldsFallingObjectsInPlace) {
  Open(Kind::type_1);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  Step(30);
  const Vector3 at = Falling()[0]->transform().localPosition();
  game->StopGame();
  Step(100);
  EXPECT_EQ(Falling()[0]->transform().localPosition(), at);
}

TEST_F(ShooterTest, EnergyExactly0IsNotGameOverTheNextLossIs) {
  Open(Kind::type_1, 30);
  game->StartGame();
  ASSERT_TRUE(RunToWave());
  std::vector<Faller*> wave = Falling();
  game->SetEnergyValue(20);
  wave[0]->ShootHit();
  wave[1]->ShootHit();
  wave[2]->ShootHit();
  Step(225);  // the fourth, a type_1, lands: 10 more
  EXPECT_EQ(game->EnergyVAl, 0);
  EXPECT_FALSE(game->gameOver());
  EXPECT_FALSE(gameOver->activeSelf());
  EXPECT_FLOAT_EQ(energyBar->fillAmount, 0);
  ASSERT_TRUE(RunToWave());
  Step(225);
  EXPECT_TRUE(game->gameOver());
  EXPECT_TRUE(gameOver->activeSelf());
  EXPECT_FALSE(game->Playing);
  // Over: a countdown leads nowhere, and the clock stays stopped.
  game->StartCounter();
  Step(400);
  EXPECT_FALSE(game->Playing);
  EXPECT_EQ(game->waveClock(), TriGameController::kStopped);
}

}  // namespace
}  // namespace brisko
