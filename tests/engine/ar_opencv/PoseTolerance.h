#pragma once

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/ar/MarkerPose.h"

namespace brisko::testing {

// A solved pose close to the true one: its place within `share` of the
// marker's distance, its turn within `degrees`.
inline ::testing::AssertionResult PoseNear(const MarkerPose& solved, const MarkerPose& truth, float share = 0.03f,
                                           float degrees = 3.0f) {
  const float distance = glm::length(truth.position);
  const float placeError = glm::length(solved.position - truth.position);
  const float turnError = glm::degrees(glm::angle(glm::normalize(solved.rotation * glm::inverse(truth.rotation))));
  if (placeError <= share * distance && turnError <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "place off by " << placeError << " at distance " << distance
                                       << ", turn off by " << turnError << " degrees";
}

}  // namespace brisko::testing
