#pragma once

#include <cstdint>
#include <vector>

#include "engine/desktop/gl/GlApi.h"

namespace brisko {

// The framebuffer every frame is drawn into, sized to the window's drawable
// area, then copied to the window. Drawing off the window's own surface keeps
// the picture (and captures of it) the window's current size even where the
// surface cannot follow a resize (SDL's offscreen driver keeps its first size).
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  // Makes it the drawing target, at this size.
  void Bind(int width, int height);
  // Copies the picture to the window's framebuffer.
  void CopyToWindow() const;
  // RGBA rows from the bottom up.
  void Read(std::vector<std::uint8_t>& pixels) const;
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }

 private:
  void Release();

  GLuint mFramebuffer = 0, mColor = 0, mDepth = 0;
  int mWidth = 0, mHeight = 0;
};

}  // namespace brisko
