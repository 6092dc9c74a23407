// The window's frame loop: losing focus is the engine's app pause (the game
// saves then), and a backgrounded app runs no frames until it comes back.
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "tests/frontend/WindowFixture.h"

namespace brisko::testing {
namespace {

class PauseRecorder : public Component {
 public:
  // Keeps every call in order, so a repeated notification shows up, which the engine's paused flag
  // alone would hide.
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Only queues the event; the session's next Step picks it up.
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
  // Read after the step that took in the focus loss, so only frames run while paused could change
  // it.
  const auto frames = Time::frameCount;
  Step(5);
  EXPECT_EQ(Time::frameCount, frames);
  // Minimising as well is still one pause.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Step();
  // Regaining focus is enough to resume here, though the window was also minimised and no restore
  // event is sent.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  EXPECT_FALSE(mEngine->applicationPaused());
  Step(2);
  EXPECT_GT(Time::frameCount, frames);
  // A second pause for the minimising would have given true, true, false.
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace brisko::testing
