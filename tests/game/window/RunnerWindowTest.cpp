// The runner scene in a window, through the real scene builder: after the
// countdown the picture shows the track, the character and the score, the
// sky and fog follow the mist theme, and mouse swipes and arrow keys steer.
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/scene/RunnerScene.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;
// The 3-2-1 countdown is 150 fixed steps; then the character fades in.
constexpr int kFramesPastCountdown = 60 * 5;

class RunnerWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Offline and without the tutorial, as the headless runner plays.
    ScoreManager::isReview = true;
    ScoreManager::tuteOn = false;
  }
  // Plays past the countdown, then stops the game clock so that captures
  // differ only by what the test hides.
  bool StartAndFreeze() {
    if (!Open(BuildRunnerScene, kWidth, kHeight)) return false;
    Step(kFramesPastCountdown);
    if (LerpMover::Instance() == nullptr) {
      ADD_FAILURE() << "the runner scene has no runner";
      return false;
    }
    Time::timeScale = 0;
    Step(2);
    return true;
  }

  // How many pixels change when the renderers under `root` are hidden for a frame.
  int PixelsShownBy(GameObject& root, const FramePixels& shown) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, false);
    std::vector<MeshRenderer*> hidden;
    for (MeshRenderer* r : renderers) {
      if (r->enabled()) {
        r->SetEnabled(false);
        hidden.push_back(r);
      }
    }
    const FramePixels without = Capture();
    for (MeshRenderer* r : hidden) r->SetEnabled(true);
    return shown.CountDifferent(without, shown.Whole(), 0.08f);
  }
};

TEST_F(RunnerWindowTest, AfterTheCountdownShowsTrackCharacterAndScore) {
  ASSERT_TRUE(StartAndFreeze());
  Scene& scene = *mEngine->scenes().active();
  LerpMover& lerp = *LerpMover::Instance();
  const FramePixels frame = Capture();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_GT(frame.BrightnessSpread(frame.Whole()), 0.4f) << "a blank picture";

  GameObject* track = scene.Find("Track");
  ASSERT_NE(track, nullptr);
  EXPECT_GT(PixelsShownBy(*track, frame), kWidth * kHeight / 10) << "the track covers little of the screen";

  ASSERT_NE(lerp.wiring().RunnerT, nullptr);
  EXPECT_GT(PixelsShownBy(lerp.wiring().RunnerT->gameObject(), frame), 1000) << "the character is not seen";

  ASSERT_NE(lerp.wiring().ScoreTXT, nullptr);
  const std::string score = lerp.wiring().ScoreTXT->text;
  EXPECT_FALSE(score.empty());
  const ScreenRect rect = lerp.wiring().ScoreTXT->rectLayout()->GetScreenRect();
  EXPECT_TRUE(frame.Whole().Contains(rect.center()));
  lerp.wiring().ScoreTXT->text.clear();
  const FramePixels unlabelled = Capture();
  lerp.wiring().ScoreTXT->text = score;
  EXPECT_GT(frame.CountDifferent(unlabelled, rect, 0.15f), 100)
      << "the score label shows no glyphs (is something drawn over it?)";
}

TEST_F(RunnerWindowTest, SkyAndFogFollowTheMistTheme) {
  ASSERT_TRUE(StartAndFreeze());
  TextureAnimator* look = mEngine->scenes().active()->Find("TextureAnimator")->GetComponent<TextureAnimator>();
  ASSERT_NE(look, nullptr);
  // Theme 0: a light blue day, fog from 35 to 40; theme 2: a dark city night, fog from 1 to 30.
  look->SetSkyBox(0);
  const FramePixels day = Capture();
  look->SetSkyBox(2);
  const FramePixels night = Capture();

  // At the top, between the pause button and the score, above the landscape: the sky.
  const ScreenRect sky{135, kHeight * 0.9f, 95, kHeight * 0.07f};
  EXPECT_GT(ColorDistance(day.Mean(sky), night.Mean(sky)), 0.3f);
  EXPECT_GT(day.Mean(sky).b, 0.7f);
  EXPECT_LT(night.Mean(sky).b, 0.4f);

  // The lower half is track and ground close by: untouched by the day's fog,
  // but the night's begins a unit away and pulls it towards its navy.
  const ScreenRect near{0, 0, kWidth, kHeight * 0.4f};
  const Color navy{20 / 255.0f, 20 / 255.0f, 66 / 255.0f, 1};
  EXPECT_LT(ColorDistance(night.Mean(near), navy), ColorDistance(day.Mean(near), navy));
  EXPECT_GT(day.CountDifferent(night, near, 0.05f), kWidth * kHeight / 10);
}

TEST_F(RunnerWindowTest, MouseSwipesAndArrowKeysSteer) {
  ASSERT_TRUE(Open(BuildRunnerScene, kWidth, kHeight));
  Step(kFramesPastCountdown);
  LerpMover* lerp = LerpMover::Instance();
  ASSERT_NE(lerp, nullptr);
  const float start = lerp->CurrentLane();

  // A finger (the mouse, to SDL) drawn leftwards across the middle of the
  // window: down, three moves a frame apart, up.
  const auto push = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  push(SDL_MOUSEBUTTONDOWN, 270, 600);
  Step();
  for (int i = 1; i <= 3; ++i) {
    push(SDL_MOUSEMOTION, 270 - 40 * i, 600);
    Step();
  }
  push(SDL_MOUSEBUTTONUP, 150, 600);
  Step(30);
  const float afterSwipe = lerp->CurrentLane();
  EXPECT_NE(afterSwipe, start) << "a mouse swipe left did not change lane";

  // The right arrow plays the opposite swipe.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  SDL_PushEvent(&key);
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  Step(30);
  // Back the other way: the lane moves opposite to the left swipe's change.
  EXPECT_LT((lerp->CurrentLane() - afterSwipe) * (afterSwipe - start), 0.0f) << "the right arrow did not steer right";

  // Right, then Left Left, two frames (about 30 ms) apart: each counts, and
  // the runner ends a lane left of where it started.
  const float centre = lerp->CurrentLane();
  for (const SDL_Keycode sym : {SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT}) {
    key.key.keysym.sym = sym;
    key.type = SDL_KEYDOWN;
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    Step(2);
  }
  Step(60);
  EXPECT_EQ(lerp->CurrentLane(), afterSwipe) << "from lane " << centre << ", quick keys were lost";
}

}  // namespace
}  // namespace brisko::testing
