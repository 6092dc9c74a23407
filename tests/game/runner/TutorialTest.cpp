/*
 * Steps a TuteManager attached to the fixture's runner and checks its prompts by step count. The
 * tests stand in for the player by writing the runner's InstructionID, then read the label and the
 * tutorial's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunnerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/runner/LerpMover.h"
#include "game/runner/TuteManager.h"

namespace brisko {
namespace {

class Tutorial : public ::testing::Test {
 protected:
  // The tutorial gets its runner and label here by hand, before any step runs.
  void SetUp() override {
    f = std::make_unique<RunnerFixture>();
    GameObject& text = f->scene->CreateObject("TuteText");
    label = &text.AddComponent<Label>();
    GameObject& tute = f->scene->CreateObject("Tutorial");
    tutorial = &tute.AddComponent<TuteManager>();
    tutorial->lerp = f->lerp;
    tutorial->Tute_TXT = label;
    tutorialObject = &tute;
  }
  std::unique_ptr<RunnerFixture> f;
  Label* label = nullptr;
  TuteManager* tutorial = nullptr;
  GameObject* tutorialObject = nullptr;
};

// Prompts come on every 50th step: step 50 shows the first, step 51 clears it because the swipe is
// already done, and 49 more reach step 100 and the next prompt.
TEST_F(Tutorial, SwipeDoneBeforeTheFirstPromptShowsItForOneStep) {
  f->lerp->InstructionID = 0;
  f->Step(49);
  EXPECT_EQ(label->text, "");
  f->Step();
  EXPECT_EQ(label->text, "SWIPE left to move left!!");
  f->Step();
  EXPECT_EQ(label->text, "");
  f->Step(49);
  EXPECT_EQ(label->text, "SWIPE right to move right!!");
}

TEST_F(Tutorial, EndsWithACoinOnceTheFourSwipesWereDoneInOrder) {
  f->Step(50);
  // Out of order: a jump while the left swipe is asked for does nothing.
  f->lerp->InstructionID = 2;
  f->Step(60);
  EXPECT_EQ(tutorial->instructionState(), 0);
  for (int action = 0; action <= 3; ++action) {
    f->lerp->InstructionID = action;
    // Sixty steps are more than the 50 between prompts, so each action is sure to be noticed.
    f->Step(60);
    EXPECT_EQ(tutorial->instructionState(), action + 1);
  }
  EXPECT_EQ(label->text, "Collect coins!!");
  f->lerp->HitCoin();
  f->Step();
  EXPECT_FALSE(tutorialObject->activeSelf());
}

TEST_F(Tutorial, TextFadesInOverTwentyFiveStepsOverAndOver) {
  f->Step(25);
  EXPECT_FLOAT_EQ(label->color.a, 1);
  // Step 26 begins the second fade, one twenty-fifth of the way in.
  f->Step();
  EXPECT_NEAR(label->color.a, Smooth(1.0f / 25), 1e-6f);
  f->Step(24);
  EXPECT_FLOAT_EQ(label->color.a, 1);
}

}  // namespace
}  // namespace brisko
