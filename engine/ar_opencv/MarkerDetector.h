#pragma once

#include <array>
#include <vector>

#include <opencv2/aruco.hpp>
#include <opencv2/core/mat.hpp>

#include "engine/ar/CameraIntrinsics.h"
#include "engine/ar/MarkerPose.h"

namespace brisko {

// The printed marker found in one picture, with its pose.
struct MarkerDetection {
  bool found = false;
  MarkerPose pose;
  // Its corners in the picture (pixels, y down): top-left, top-right,
  // bottom-right, bottom-left of the printed code.
  std::array<cv::Point2f, 4> corners{};
};

// Looks for the printed marker in camera pictures and solves its pose. Keeps
// its buffers, so a steady stream of pictures allocates little.
class MarkerDetector {
 public:
  MarkerDetector();

  // `picture` is BGR or grey; `lens` is the camera's for that picture size.
  [[nodiscard]] MarkerDetection Detect(const cv::Mat& picture, const CameraIntrinsics& lens);

 private:
  cv::Ptr<cv::aruco::DetectorParameters> mParameters;
  cv::Mat mGrey;
  std::vector<std::vector<cv::Point2f>> mCorners, mRejected;
  std::vector<int> mIds;
  std::vector<cv::Point3f> mModel;
  cv::Mat mRotation, mTranslation, mRotationMatrix;
};

}  // namespace brisko
