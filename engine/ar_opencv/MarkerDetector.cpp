/*
 * Finds the printed marker in one picture and turns it into an engine-space pose. The picture is
 * made grey, ArUco lists the codes it sees, and the first one with the right id whose pose can be
 * solved is converted from OpenCV's axes. The result stays not found, with a default pose, if any
 * stage yields nothing. The working buffers are members, so one detector must not serve two
 * threads at once.
 */
#include "engine/ar_opencv/MarkerDetector.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar_opencv/MarkerDictionary.h"
#include "engine/ar_opencv/PrintedMarker.h"

namespace brisko {

MarkerDetector::MarkerDetector() : mParameters(cv::aruco::DetectorParameters::create()) {
  // Sub-pixel corners: a steadier pose for little time.
  mParameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
  // The code's corners in its own frame (x right, y up the face), one
  // marker width across, in the order ArUco gives them and IPPE wants.
  mModel = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
}

MarkerDetection MarkerDetector::Detect(const cv::Mat& picture, const CameraIntrinsics& lens) {
  MarkerDetection detection;
  if (picture.empty() || !lens.valid()) return detection;
  if (picture.channels() == 3) {
    cv::cvtColor(picture, mGrey, cv::COLOR_BGR2GRAY);
  } else if (picture.channels() == 4) {
    cv::cvtColor(picture, mGrey, cv::COLOR_BGRA2GRAY);
  } else {
    mGrey = picture;
  }
  cv::aruco::detectMarkers(mGrey, MarkerDictionary(), mCorners, mIds, mParameters, mRejected);
  for (size_t i = 0; i < mIds.size(); ++i) {
    if (mIds[i] != kPrintedMarkerId || mCorners[i].size() != 4) continue;
    // The pinhole matrix, row by row, in pixels. Passing noArray below means the lens is taken to
    // have no distortion.
    const cv::Matx33d camera(lens.fx, 0, lens.cx, 0, lens.fy, lens.cy, 0, 0, 1);
    if (!cv::solvePnP(mModel, mCorners[i], camera, cv::noArray(), mRotation, mTranslation, false,
                      cv::SOLVEPNP_IPPE_SQUARE)) {
      continue;
    }
    // solvePnP gives the turn as an axis scaled by its angle; Rodrigues expands it to a 3 x 3
    // matrix of doubles.
    cv::Rodrigues(mRotation, mRotationMatrix);
    glm::mat3 rotation;
    for (int row = 0; row < 3; ++row) {
      // glm indexes the column first and OpenCV the row, hence the swapped indices; copying them
      // straight would give the inverse rotation.
      for (int col = 0; col < 3; ++col) rotation[col][row] = static_cast<float>(mRotationMatrix.at<double>(row, col));
    }
    const Vector3 translation(static_cast<float>(mTranslation.at<double>(0)),
                              static_cast<float>(mTranslation.at<double>(1)),
                              static_cast<float>(mTranslation.at<double>(2)));
    detection.found = true;
    detection.pose = MarkerPose::FromOpenCvAxes(rotation, translation);
    for (int c = 0; c < 4; ++c) detection.corners[c] = mCorners[i][c];
    // One marker is enough: further copies of the same code in the picture are ignored.
    break;
  }
  return detection;
}

}  // namespace brisko
