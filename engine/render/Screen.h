#pragma once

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

}  // namespace brisko
