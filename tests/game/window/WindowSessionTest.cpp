// The window's frame loop: losing focus is the engine's app pause (the game
// saves then), and a backgrounded app runs no frames until it comes back.
#include <cstdio>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/desktop/window/AppWindow.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/scene/RunnerScene.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

// Drives a real window session by pushing SDL events and stepping frames, then checks the engine's
// pause state, a text field or the pixels drawn. A pushed event only waits in SDL's queue, so a
// Step has to follow it before its effect is checked. The pause test reads a component that logs
// its callbacks; the typing test builds a small canvas and clicks it. The screenshot test opens
// its own engine and session twice and compares the two image files.
class PauseRecorder : public Component {
 public:
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  SDL_PushEvent(&event);
}

class WindowSessionTest : public WindowFixture {};

TEST_F(WindowSessionTest, FocusLossPausesTheAppAndStopsFrames) {
  PauseRecorder* recorder = nullptr;
  ASSERT_TRUE(Open([&recorder](Scene& s) { recorder = &s.CreateObject("Recorder").AddComponent<PauseRecorder>(); }));
  Step(3);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Step();
  EXPECT_TRUE(mEngine->applicationPaused());
  // Read after the Step that handles the focus loss, so the five Steps that follow must leave it
  // exactly equal.
  const auto frames = Time::frameCount;
  Step(5);
  EXPECT_EQ(Time::frameCount, frames);
  // Minimising as well is still one pause.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Step();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_FALSE(mEngine->applicationPaused());
  Step(2);
  EXPECT_GT(Time::frameCount, frames);
  // Order and number both count: a second pause from the minimise would give true, true, false and
  // fail here.
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowSessionTest, TypingGoesIntoTheFocusedField) {
  InputField* field = nullptr;
  ASSERT_TRUE(Open([&field](Scene& s) {
    s.CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& box = s.CreateObject("Nickname", &canvas.transform());
    box.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 0}, {800, 160});
    box.AddComponent<Image>();
    field = &box.AddComponent<InputField>();
    GameObject& text = s.CreateObject("Text", &box.transform());
    text.AddComponent<RectLayout>().Stretch();
    field->textComponent = &text.AddComponent<Label>();
    field->characterLimit = 6;
  }));
  Step();
  // Checked before the click, so that text input found active later must have come from focusing
  // the field.
  EXPECT_FALSE(SDL_IsTextInputActive());
  // A click in the middle of the window, where the field is.
  int w = 0, h = 0;
  // The field is anchored at the centre with no offset, so half the window's size hits it
  // whichever way rows are counted.
  SDL_GetWindowSize(mSession->window().sdl(), &w, &h);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = w / 2;
  click.button.y = h / 2;
  SDL_PushEvent(&click);
  Step();
  // The same event is reused, so the release lands exactly where the press did, a frame later.
  click.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&click);
  Step(2);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(SDL_IsTextInputActive());

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The two bytes c3 a9 are one UTF-8 character, é, which becomes the single byte e9. With a limit
  // of 6 the field keeps C, a, f, é, the space and a.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "Caf\xc3\xa9 au lait");
  SDL_PushEvent(&typed);
  Step(2);
  // Latin-1, and no more than the field's limit.
  EXPECT_EQ(field->text(), "Caf\xe9 a");
}

TEST_F(WindowSessionTest, AScreenshotRunDrawsOnlyItsLastFramesAndShowsTheSamePicture) {
  // The runner at 1.5 s, twice from the same seed: once as a screenshot run,
  // once drawing every frame and capturing the last.
  constexpr int kFrames = 90;
  ScoreManager::isReview = true;
  ScoreManager::tuteOn = false;
  const auto open = [this](WindowSession::Options options) {
    // Seeded before the scene is built, so both runs draw the same random numbers from the start.
    Random::InitState(7);
    mEngine = std::make_unique<Engine>();
    options.sound = false;
    options.vsync = false;
    std::string error;
    mSession = WindowSession::Open(*mEngine, options, &error);
    ASSERT_NE(mSession, nullptr) << error;
    mEngine->scenes().Register(0, "Runner", BuildRunnerScene);
    mEngine->scenes().LoadNow(0);
  };
  WindowSession::Options shot;
  shot.screenshot = mDir / "shot.png";
  shot.frames = kFrames;
  open(shot);
  ASSERT_EQ(mSession->Run(), 0);
  // The session was opened on a reference to the engine, so it goes first.
  mSession.reset();
  mEngine.reset();

  open({});
  // 89 frames, then the capture request, then the 90th Step to draw it: the same frame count as
  // the screenshot run.
  Step(kFrames - 1);
  ScreenCapture::CaptureScreenshot(mDir / "drawn.png");
  Step();
  const FramePixels screenshot = FramePixels::Read(mDir / "shot.png");
  const FramePixels drawn = FramePixels::Read(mDir / "drawn.png");
  ASSERT_EQ(screenshot.width, drawn.width);
  ASSERT_EQ(screenshot.height, drawn.height);
  // Two blank pictures would match as well, so the picture must first show some contrast.
  EXPECT_GT(drawn.BrightnessSpread(drawn.Whole()), 0.3f);
  EXPECT_EQ(screenshot.CountDifferent(drawn, drawn.Whole(), 0.02f), 0);
}

}  // namespace
}  // namespace brisko::testing
