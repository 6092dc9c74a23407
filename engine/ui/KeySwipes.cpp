/*
 * Plays queued directions as touches starting at the screen's centre, one event per BeforeFrame
 * call. `mFrame` is both the step counter and, at -1, the idle mark.
 */
#include "engine/ui/KeySwipes.h"

#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

namespace brisko {

void KeySwipes::Queue(Vector2 direction) {
  if (mFrame < 0) {
    Start(direction);
  } else if (mQueued.size() < kQueuedSwipes) {
    mQueued.push_back(direction);
  }
}

void KeySwipes::Start(Vector2 direction) {
  const Vector2 centre(Screen::width * 0.5f, Screen::height * 0.5f);
  mFrom = centre;
  // At a height of 1000 a step is 40 pixels: moves at 40, 80 and 120 from the centre, up at 160.
  mStep = direction * (static_cast<float>(Screen::height) * 0.04f);
  mFrame = 0;
}

void KeySwipes::BeforeFrame() {
  if (mFrame < 0) return;
  const Vector2 at = mFrom + mStep * static_cast<float>(mFrame);
  if (mFrame == 0) {
    Input::QueueTouchDown(at);
  } else if (mFrame < kSwipeFrames - 1) {
    Input::QueueTouchMove(at);
  } else {
    Input::QueueTouchUp(at);
  }
  mFrame = mFrame + 1 < kSwipeFrames ? mFrame + 1 : -1;
  // The next key's swipe begins the frame after this one's finger lifted.
  if (mFrame < 0 && !mQueued.empty()) {
    Start(mQueued.front());
    mQueued.pop_front();
  }
}

}  // namespace brisko
