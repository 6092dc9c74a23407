#include "engine/ar/LensProjection.h"

#include <algorithm>

namespace brisko {

namespace {
// Viewport pixels per picture pixel when the picture covers the viewport.
float CoverScale(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight) {
  return std::max(viewportWidth / static_cast<float>(lens.width), viewportHeight / static_cast<float>(lens.height));
}
// A zoom below 1 shows the whole picture smaller than the viewport; this
// far out and no further.
constexpr float kLeastZoom = 0.1f;
}  // namespace

PictureCrop CoverViewport(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight, float zoom) {
  if (!lens.valid() || viewportWidth <= 0 || viewportHeight <= 0) return {};
  const float s = CoverScale(lens, viewportWidth, viewportHeight) * std::max(zoom, kLeastZoom);
  const float shownU = viewportWidth / (s * static_cast<float>(lens.width));
  const float shownV = viewportHeight / (s * static_cast<float>(lens.height));
  return {(1 - shownU) * 0.5f, (1 - shownV) * 0.5f, (1 + shownU) * 0.5f, (1 + shownV) * 0.5f};
}

glm::mat4 ProjectionFromLens(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight, float nearPlane,
                             float farPlane, float zoom) {
  // A view-space point (x, y, z) is at x / -z, y / -z through the lens,
  // which puts it at picture pixel u = fx x / -z + cx, v = cy - fy y / -z
  // (v runs down). The covered viewport shows the picture scaled by s and
  // centred; working that through to -1..1 gives these four terms.
  const float s = lens.valid() ? CoverScale(lens, viewportWidth, viewportHeight) * std::max(zoom, kLeastZoom) : 1.0f;
  const auto w = static_cast<float>(lens.width), h = static_cast<float>(lens.height);
  glm::mat4 p(0.0f);
  p[0][0] = 2 * s * lens.fx / viewportWidth;
  p[1][1] = 2 * s * lens.fy / viewportHeight;
  p[2][0] = -s * (2 * lens.cx - w) / viewportWidth;
  p[2][1] = -s * (h - 2 * lens.cy) / viewportHeight;
  p[2][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  p[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  p[2][3] = -1;
  return p;
}

float ShortSideZoom(const CameraIntrinsics& lens, float viewportWidth, float viewportHeight) {
  if (!lens.valid() || viewportWidth <= viewportHeight || viewportHeight <= 0) return 1;
  return CoverScale(lens, viewportHeight, viewportWidth) / CoverScale(lens, viewportWidth, viewportHeight);
}

}  // namespace brisko
