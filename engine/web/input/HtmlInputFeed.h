#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/KeySwipes.h"

namespace brisko {

// The page's touches, mouse and keys (emscripten/html5.h) into the engine's
// Input queue: the first finger, or the left mouse button, is the first
// touch; keys become KeyCodes and printable keys typed text while a field
// has the keyboard; as on the desktop, the arrow keys and W/A/S/D also play
// a finger swipe (KeySwipes). Positions go from the canvas's CSS pixels (y down) to
// its drawing buffer's pixels (y up). The page's own scrolling and zooming
// on touch are held back, or a swipe would move the page.
class HtmlInputFeed {
 public:
  HtmlInputFeed();
  ~HtmlInputFeed();
  HtmlInputFeed(const HtmlInputFeed&) = delete;
  HtmlInputFeed& operator=(const HtmlInputFeed&) = delete;

  // Called once before each frame: whether a field wants typed text.
  void BeforeFrame(bool wantsText) {
    mTextInput = wantsText;
    mKeySwipes.BeforeFrame();
  }
  // Called at the end of each touch, click or key: what a browser lets start sound.
  void SetOnGesture(std::function<void()> hook) { mOnGesture = std::move(hook); }

  // The key a DOM KeyboardEvent.key names, if the game reads it.
  [[nodiscard]] static std::optional<KeyCode> KeyFor(const std::string& domKey);

  // Internal to the event callbacks.
  [[nodiscard]] static Vector2 ToScreen(double cssX, double cssY);
  bool mTouching = false;
  long mFinger = -1;  // the touch identifier followed, -1 for none
  bool mMouseDown = false;
  bool mTextInput = false;
  std::function<void()> mOnGesture;
  KeySwipes mKeySwipes;
};

}  // namespace brisko
