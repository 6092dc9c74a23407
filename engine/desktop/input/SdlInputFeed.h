#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/KeySwipes.h"

union SDL_Event;
struct SDL_Window;

namespace brisko {

// Turns SDL's events into the engine's Input queue: the left mouse button
// (and a finger, which SDL reports as the mouse) becomes the first touch,
// keys become KeyCodes, typed text becomes 8-bit Latin-1 text. As a desktop
// convenience the arrow keys and W/A/S/D also play a short finger swipe
// across the screen, frame by frame, so the game sees it as a phone swipe;
// keys pressed while one plays are played after it, in order.
class SdlInputFeed {
 public:
  static constexpr int kSwipeFrames = KeySwipes::kSwipeFrames;

  explicit SdlInputFeed(SDL_Window* window);

  void Handle(const SDL_Event& event);
  // Called once before each frame: advances a key swipe and turns the
  // platform's text input on while a field has the keyboard.
  void BeforeFrame(bool wantsText);

  // The key that SDL's key `sym` stands for, if the game reads it.
  [[nodiscard]] static std::optional<KeyCode> KeyFor(int sym);
  // UTF-8 text as Latin-1 bytes; characters beyond Latin-1 are dropped.
  [[nodiscard]] static std::string ToLatin1(const char* utf8);

 private:
  [[nodiscard]] Vector2 ToScreen(int windowX, int windowY) const;
  void QueueKeySwipe(Vector2 direction);

  SDL_Window* mWindow;
  bool mMouseDown = false;
  bool mTextInput = false;
  KeySwipes mKeySwipes;
};

}  // namespace brisko
