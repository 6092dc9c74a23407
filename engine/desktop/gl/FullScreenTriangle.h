#pragma once

#include "engine/desktop/gl/GlApi.h"

namespace brisko {

// One triangle that covers the whole viewport (positions -1..3 in clip
// space), for passes that shade every pixel: the sky, a camera picture.
class FullScreenTriangle {
 public:
  FullScreenTriangle();
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;
  ~FullScreenTriangle();

  // With the program and its uniforms already set.
  void Draw() const;

 private:
  GLuint mVao = 0, mVbo = 0;
};

}  // namespace brisko
