// The spin wheel and the score screen in a real window: the key dragged
// into the lock with the mouse spins the wheel, which stopped for a data
// pack shows a data sector under its pointer; the score screen draws its
// counted score.
#include <algorithm>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/Wheel.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/runner/scene/WheelArt.h"
#include "game/score/scene/ScoreScene.h"
#include "tests/engine/desktop/WindowFixture.h"
#include "tests/game/runner/controls/QuietRunService.h"

namespace brisko::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// Grants a data pack at once, as the game service does.
class DataPackService : public testing::QuietRunService {
 public:
  void RewardHit(InputManager& input) override {
    input.HasAtmGift = 1;
    input.ID_Gift = GiftIDs::DATA;
    ScoreManager::TempInt = 0;
    ScoreManager::TempString = "1 GB";
  }
};

class WheelAndScoreWindowTest : public WindowFixture {
 protected:
  // The mouse (the first finger, to the game) pressed on one element,
  // drawn over to another a frame a move, and let go there.
  void DragWithTheMouse(GameObject& from, GameObject& to) {
    const auto centreOf = [](GameObject& object) {
      const auto corners = object.GetComponent<RectLayout>()->ScreenCorners();
      const Vector2 c = (corners[0] + corners[2]) * 0.5f;
      return Vector2(c.x, kHeight - c.y);  // SDL counts rows from the top
    };
    const Vector2 a = centreOf(from);
    const Vector2 b = centreOf(to);
    const auto push = [](Uint32 type, Vector2 at) {
      SDL_Event e{};
      e.type = type;
      if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(at.x);
        e.motion.y = static_cast<int>(at.y);
        e.motion.state = SDL_BUTTON_LMASK;
      } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
      }
      SDL_PushEvent(&e);
    };
    push(SDL_MOUSEBUTTONDOWN, a);
    Step();
    for (int i = 1; i <= 8; ++i) {
      push(SDL_MOUSEMOTION, a + (b - a) * (static_cast<float>(i) / 8));
      Step();
    }
    push(SDL_MOUSEBUTTONUP, b);
    Step();
  }

  void SetUp() override {
    WindowFixture::SetUp();
    ScoreManager::isReview = true;
    ScoreManager::tuteOn = false;
  }
};

TEST_F(WheelAndScoreWindowTest, DraggedOpenTheWheelStopsForADataPackWithADataSectorUnderItsPointer) {
  ASSERT_TRUE(Open(BuildRunnerScene, kWidth, kHeight));
  Step(60 * 4);  // past the countdown
  Scene& scene = *mEngine->scenes().active();
  LerpMover& lerp = *LerpMover::Instance();
  DataPackService service;
  InputManager& input = *lerp.wiring().inputManager;
  input.runService = &service;
  ScoreManager::isReview = false;

  lerp.HitATM();
  Step();
  const FramePixels before = Capture();
  Wheel& wheel = *scene.Find("Canvas/GameWheel/Disc")->GetComponent<Wheel>();
  DragWithTheMouse(*scene.Find("Canvas/WheelPanel/Key"), *scene.Find("Canvas/WheelPanel/Lock"));
  ASSERT_TRUE(wheel.enabled()) << "the key dragged into the lock did not spin the wheel";
  GameObject& reward = *scene.Find("Canvas/RewardPanel");
  for (int frame = 0; frame < 60 * 10 && !reward.activeSelf(); ++frame) Step();
  ASSERT_TRUE(reward.activeSelf()) << "the wheel never came to rest";
  const FramePixels withReward = Capture();
  EXPECT_GT(withReward.BrightnessSpread(withReward.Whole()), 0.3f);
  reward.SetActive(false);
  const FramePixels resting = Capture();

  // Just inside the rim, either side of the pointer's tip: the sector the
  // pointer shows, clear of the sector's sign.
  const auto corners = wheel.gameObject().GetComponent<RectLayout>()->ScreenCorners();
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  const float radius = glm::length(corners[1] - corners[0]) / 2;
  const Color data = WheelArt::SectorColour(wheel_sectors::Prize::kData);
  const Color dataShade{data.r - 0.07f, data.g - 0.07f, data.b - 0.07f, 1};
  for (const float side : {-0.12f, 0.12f}) {
    const ScreenRect spot{centre.x + side * radius - 2, centre.y + 0.84f * radius - 2, 4, 4};
    const Color seen = resting.Mean(spot);
    EXPECT_LT(std::min(ColorDistance(seen, data), ColorDistance(seen, dataShade)), 0.08f)
        << "under the pointer: " << seen.r << " " << seen.g << " " << seen.b;
  }
  // The wheel and its panel were drawn over the run.
  EXPECT_GT(before.CountDifferent(resting, resting.Whole(), 0.1f), 0) << "nothing changed on screen";
  EXPECT_GT(resting.BrightnessSpread({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}), 0.3f)
      << "the disc is flat";
}

TEST_F(WheelAndScoreWindowTest, TheScoreScreenDrawsItsCountedScore) {
  ScoreManager::SetDistance(4321);
  ScoreManager::SetCoinCount(12);
  ScoreManager::SetRemainingCoinCount(100);
  ScoreManager::SetHighScore(9000);
  ASSERT_TRUE(Open(BuildScoreScene, kWidth, kHeight));
  Step(60 * 2);  // three stages of 20 steps
  Scene& scene = *mEngine->scenes().active();
  Label& score = *scene.Find("Canvas/PanelScore/DistanceRow/Value")->GetComponent<Label>();
  ASSERT_EQ(score.text, "4321");
  const FramePixels frame = Capture();
  EXPECT_GT(frame.BrightnessSpread(frame.Whole()), 0.4f) << "a blank picture";
  const ScreenRect rect = score.rectLayout()->GetScreenRect();
  score.text.clear();
  const FramePixels unlabelled = Capture();
  EXPECT_GT(frame.CountDifferent(unlabelled, rect, 0.15f), 100) << "the score shows no glyphs";
}

}  // namespace
}  // namespace brisko::testing
