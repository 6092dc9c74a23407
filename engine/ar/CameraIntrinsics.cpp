/*
 * Derives a centred pinhole lens from a picture size and a horizontal angle.
 */
#include "engine/ar/CameraIntrinsics.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace brisko {

CameraIntrinsics CameraIntrinsics::FromFieldOfView(int width, int height, float horizontalDegrees) {
  CameraIntrinsics lens;
  lens.width = width;
  lens.height = height;
  // A width of 640 at 90 degrees gives 320 / tan(45) = 320 pixels.
  lens.fx = lens.fy = static_cast<float>(width) * 0.5f / std::tan(glm::radians(horizontalDegrees) * 0.5f);
  lens.cx = static_cast<float>(width) * 0.5f;
  lens.cy = static_cast<float>(height) * 0.5f;
  return lens;
}

}  // namespace brisko
