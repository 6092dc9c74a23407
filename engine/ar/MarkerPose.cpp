#include "engine/ar/MarkerPose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brisko {

namespace {
// Camera axes: OpenCV's y points down, ours up.
const glm::mat3 kFlipY(1, 0, 0, 0, -1, 0, 0, 0, 1);
// Marker axes: OpenCV's y runs up the printed face and z out of it; ours
// are the other way round (the face is the ground plane). Its own inverse.
const glm::mat3 kSwapYZ(1, 0, 0, 0, 0, 1, 0, 1, 0);
}  // namespace

glm::mat4 MarkerPose::MarkerToCamera() const {
  return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation);
}

MarkerPose MarkerPose::FromOpenCvAxes(const glm::mat3& rotation, Vector3 translation) {
  // Both frames change handedness, so the result is a proper rotation.
  MarkerPose pose;
  pose.rotation = glm::normalize(glm::quat_cast(kFlipY * rotation * kSwapYZ));
  pose.position = kFlipY * translation;
  return pose;
}

void MarkerPose::ToOpenCvAxes(glm::mat3& rotationOut, Vector3& translationOut) const {
  rotationOut = kFlipY * glm::mat3_cast(rotation) * kSwapYZ;
  translationOut = kFlipY * position;
}

}  // namespace brisko
