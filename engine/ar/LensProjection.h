#pragma once

#include <glm/mat4x4.hpp>

#include "engine/ar/CameraIntrinsics.h"

namespace brisko {

// How a camera picture fills a viewport: scaled to cover it, centred, with
// what overflows cut off (a phone's camera view does the same), so the view
// is never letterboxed whatever the window's shape.
struct PictureCrop {
  // The part of the picture in view, in texture coordinates (0..1, v up).
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
[[nodiscard]] PictureCrop CoverViewport(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight);

// The projection that puts a point where `lens` puts it in the picture, as
// CoverViewport shows the picture. View space as Camera::ViewMatrix makes
// it (looking along -z, y up); clip space as OpenGL's.
[[nodiscard]] glm::mat4 ProjectionFromLens(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight,
                                           float nearPlane, float farPlane);

}  // namespace brisko
