/*
 * Translates SDL events into calls on Input's queue. Handle maps window positions to screen
 * pixels, keys to KeyCodes and typed UTF-8 to Latin-1, while BeforeFrame moves key swipes on and
 * switches text input. mMouseDown records whether a mouse touch is open, and both the touch calls
 * and the key swipes depend on it. mTextInput holds the last state BeforeFrame was given and keeps
 * typed letters from becoming swipes.
 */
#include "engine/desktop/input/SdlInputFeed.h"

#include <string>

#include <SDL2/SDL.h>

#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

namespace brisko {

SdlInputFeed::SdlInputFeed(SDL_Window* window) : mWindow(window) {
  // SDL starts with text input on; it stays off (no on-screen keyboard) until a field wants it.
  SDL_StopTextInput();
}

std::optional<KeyCode> SdlInputFeed::KeyFor(int sym) {
  // SDL gives letters and digits consecutive codes, and the arithmetic needs KeyCode to do the
  // same: c is kA + 2.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (sym - SDLK_0));
  }
  switch (sym) {
    case SDLK_SPACE: return KeyCode::kSpace;
    case SDLK_ESCAPE: return KeyCode::kEscape;
    case SDLK_AC_BACK: return KeyCode::kEscape;  // a phone's back key
    case SDLK_RETURN: return KeyCode::kReturn;
    case SDLK_KP_ENTER: return KeyCode::kReturn;
    case SDLK_BACKSPACE: return KeyCode::kBackspace;
    case SDLK_TAB: return KeyCode::kTab;
    case SDLK_UP: return KeyCode::kUpArrow;
    case SDLK_DOWN: return KeyCode::kDownArrow;
    case SDLK_LEFT: return KeyCode::kLeftArrow;
    case SDLK_RIGHT: return KeyCode::kRightArrow;
    default: return std::nullopt;
  }
}

std::string SdlInputFeed::ToLatin1(const char* utf8) {
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p != 0) {
    unsigned code = 0;
    int extra = 0;
    if (*p < 0x80) {
      code = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      // For é, bytes C3 A9, this keeps 3; the loop below then makes (3 << 6) | 0x29 = 0xE9, a
      // single Latin-1 byte.
      code = *p & 0x1Fu;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      code = *p & 0x0Fu;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      code = *p & 0x07u;
      extra = 3;
    } else {
      ++p;  // a stray continuation byte
      continue;
    }
    ++p;
    bool complete = true;
    for (int i = 0; i < extra; ++i, ++p) {
      // The closing zero fails this test too, so a cut-off sequence does not run past the end; the
      // failing byte is left for the outer loop to read afresh.
      if ((*p & 0xC0) != 0x80) {
        complete = false;
        break;
      }
      code = (code << 6) | (*p & 0x3Fu);
    }
    if (complete && code >= 0x20 && code < 0x100 && !(code >= 0x7F && code < 0xA0)) {
      out.push_back(static_cast<char>(code));
    }
  }
  return out;
}

Vector2 SdlInputFeed::ToScreen(int windowX, int windowY) const {
  // Window points, y down, to framebuffer pixels, y up.
  int w = 1, h = 1;
  SDL_GetWindowSize(mWindow, &w, &h);
  // With an 800 x 600 window on 1600 x 1200 pixels, the point (100, 50) becomes (200, 1100). A
  // zero size divides by 1 instead.
  const float sx = static_cast<float>(Screen::width) / static_cast<float>(w > 0 ? w : 1);
  const float sy = static_cast<float>(Screen::height) / static_cast<float>(h > 0 ? h : 1);
  return {static_cast<float>(windowX) * sx, static_cast<float>(h - windowY) * sy};
}

void SdlInputFeed::QueueKeySwipe(Vector2 direction) {
  if (mMouseDown) return;  // a real finger wins
  mKeySwipes.Queue(direction);
}

void SdlInputFeed::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 at = ToScreen(event.button.x, event.button.y);
      const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::QueueMouseMove(at);
      Input::QueueMouseButton(button, down);
      // A press during a key swipe opens no touch and leaves mMouseDown false, so its release,
      // even after the swipe, sends no touch up.
      if (button != 0 || mKeySwipes.playing()) break;
      if (down && !mMouseDown) Input::QueueTouchDown(at);
      if (!down && mMouseDown) Input::QueueTouchUp(at);
      mMouseDown = down;
      break;
    }
    case SDL_MOUSEMOTION: {
      const Vector2 at = ToScreen(event.motion.x, event.motion.y);
      Input::QueueMouseMove(at);
      if (mMouseDown) Input::QueueTouchMove(at);
      break;
    }
    case SDL_WINDOWEVENT:
      // The button is asked for afresh: a drag still held goes on outside the window, but a touch
      // whose release was missed is cancelled, or it would stay open.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && mMouseDown &&
          (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
        Input::QueueTouchCancel();
        mMouseDown = false;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.repeat != 0) break;
      const int sym = event.key.keysym.sym;
      if (const auto key = KeyFor(sym)) Input::QueueKey(*key, down);
      // Releases stop here as well: a swipe is queued by the press alone.
      if (!down || mTextInput) break;  // typing into a field is not steering
      if (sym == SDLK_LEFT || sym == SDLK_a) QueueKeySwipe({-1, 0});
      if (sym == SDLK_RIGHT || sym == SDLK_d) QueueKeySwipe({1, 0});
      if (sym == SDLK_UP || sym == SDLK_w) QueueKeySwipe({0, 1});
      if (sym == SDLK_DOWN || sym == SDLK_s) QueueKeySwipe({0, -1});
      break;
    }
    case SDL_TEXTINPUT: Input::QueueText(ToLatin1(event.text.text)); break;
    default: break;
  }
}

void SdlInputFeed::BeforeFrame(bool wantsText) {
  if (wantsText != mTextInput) {
    mTextInput = wantsText;
    if (wantsText) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  mKeySwipes.BeforeFrame();
}

}  // namespace brisko
