#pragma once

#include <glm/mat4x4.hpp>

#include "engine/ar/CameraIntrinsics.h"

namespace brisko {

// How a camera picture fills a viewport: scaled to cover it, centred, with
// what overflows cut off (a phone's camera view does the same), so the view
// is never letterboxed whatever the window's shape. `zoom` scales the
// picture further, about its centre: above 1 closer, below 1 further out,
// where the crop runs past 0..1 and the picture leaves bands of the
// viewport bare (a phone's camera shows a picture of another shape so).
struct PictureCrop {
  // The part of the picture in view, in texture coordinates (0..1, v up).
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
[[nodiscard]] PictureCrop CoverViewport(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight,
                                        float zoom = 1);

// The projection that puts a point where `lens` puts it in the picture, as
// CoverViewport shows the picture with the same `zoom`. View space as
// Camera::ViewMatrix makes it (looking along -z, y up); clip space as OpenGL's.
[[nodiscard]] glm::mat4 ProjectionFromLens(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight,
                                           float nearPlane, float farPlane, float zoom = 1);

// The zoom that has a viewport's short side show as much of the picture as
// it does when the viewport stands upright: 1 for a portrait viewport, more
// for a landscape one, which covering alone would show at a portrait
// screen's pixel scale, leaving what is in view small in the wide window.
[[nodiscard]] float ShortSideZoom(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight);

}  // namespace brisko
