// The runner's controller and controls check what their scene handed them
// before they touch any of it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using testing::ExpectLogErrors;

// Left unwired, each names every missing part (arrays element by element),
// not the optional ones, stays off, and the frames after run without it.
TEST(RunnerWiringTest, AControllerLeftUnwiredNamesWhatIsMissingAndStaysOff) {
  ExpectLogErrors lerpFirst("LerpMover.V is not set");
  ExpectLogErrors pieces("LerpMover.PathAryPaches is not set");
  ExpectLogErrors inputFirst("InputManager.Lerp is not set");
  ExpectLogErrors optional("LerpMover.wheelKeyHandler");
  ExpectLogErrors others("is not set");

  Engine engine;
  LerpMover* lerp = nullptr;
  InputManager* input = nullptr;
  engine.scenes().Register(2, "Runner", [&](Scene& scene) {
    lerp = &scene.CreateObject("Runner").AddComponent<LerpMover>();
    input = &scene.CreateObject("Input").AddComponent<InputManager>();
    lerp->Wire({});
    input->Wire({});
  });
  ASSERT_TRUE(engine.scenes().LoadNow(2));
  engine.Frame(Time::fixedDeltaTime);
  engine.Frame(Time::fixedDeltaTime);

  EXPECT_EQ(lerpFirst.count(), 1);
  EXPECT_EQ(pieces.count(), LerpMover::kPatchCount);
  EXPECT_EQ(inputFirst.count(), 1);
  EXPECT_EQ(optional.count(), 0) << "the wheel's key may be left out";
  EXPECT_GT(others.count(), 40) << "every missing part is named, not only the first";
  EXPECT_FALSE(lerp->enabled());
  EXPECT_FALSE(input->enabled());
}

}  // namespace
}  // namespace brisko
