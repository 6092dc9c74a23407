#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace brisko {

// Where the marker is as the device's camera sees it: the marker's place and
// turn in the camera's frame, in the engine's axes (x right, y up, z out of
// the lens). The marker's own frame: origin at its centre, x along its top
// edge to the right, z towards its top edge, y out of its printed face, so a
// board built on the ground plane (y up) of a scene stands on the marker.
// Lengths are in marker widths: the printed square spans -0.5..0.5 in x and z.
struct MarkerPose {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};

  // Marker frame to camera frame.
  [[nodiscard]] glm::mat4 MarkerToCamera() const;

  // From a pose in OpenCV's axes: camera x right, y down, z forward; marker
  // x right, y up the printed face, z out of it. `rotation` and
  // `translation` take marker points to camera points.
  [[nodiscard]] static MarkerPose FromOpenCvAxes(const glm::mat3& rotation, Vector3 translation);
  // The same pose back in OpenCV's axes.
  void ToOpenCvAxes(glm::mat3& rotation, Vector3& translation) const;
};

}  // namespace brisko
