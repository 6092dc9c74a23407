#pragma once

#include "engine/core/FreshStart.h"

namespace brisko {

// The size of the drawing surface in pixels. Screen coordinates start at the
// bottom-left corner with y growing upwards. Back ends write it when the
// window opens or changes size; headless runs keep a portrait phone size.
struct Screen {
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static inline int width = kDefaultWidth;
  static inline int height = kDefaultHeight;

  static void Reset() {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
};
// Header-only, so registered here: an inline variable is set up once.
[[maybe_unused]] inline const bool kScreenResetForFreshStart = ResetForFreshStart(&Screen::Reset);

}  // namespace brisko
