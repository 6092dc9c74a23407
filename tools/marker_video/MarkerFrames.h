#pragma once

#include <cstdint>

#include <opencv2/core/mat.hpp>

#include "engine/ar/CameraIntrinsics.h"
#include "engine/ar/MarkerPose.h"

namespace brisko {

// Camera pictures of the printed marker made without a camera: the printed
// marker warped into a picture at a known pose. Tests, the benchmark and
// brisko-marker-video use them.

// A table-top picture to lay the marker on: a wood-like grain, never flat (a detector must not find the marker in a blank picture only
// because it is blank). BGR.
[[nodiscard]] cv::Mat TableBackground(int width, int height, std::uint32_t seed = 1);

// `background` with the printed marker (PrintedMarkerImage) drawn into it as
// `lens` sees it at `pose`. A pose that puts the marker behind the lens
// draws nothing.
[[nodiscard]] cv::Mat WarpMarkerInto(const cv::Mat& background, const MarkerPose& pose, const CameraIntrinsics& lens);
// The same for any square print (grey) whose code fills all but `margin`
// pixels on each side.
[[nodiscard]] cv::Mat WarpPrintInto(const cv::Mat& background, const cv::Mat& print, int margin, const MarkerPose& pose,
                                    const CameraIntrinsics& lens);

// A camera moving over the marker: it circles, bobs and tilts above it, and
// in two stretches of each eight seconds it looks away, so the marker is
// gone from the picture; a steady one never looks away.
class MarkerSequence {
 public:
  struct Frame {
    cv::Mat picture;
    bool markerInView = false;
    MarkerPose pose;  // where the marker is, in view or not
  };

  MarkerSequence(int width, int height, double framesPerSecond = 30, std::uint32_t seed = 1, bool steady = false);

  [[nodiscard]] Frame At(int index) const;
  [[nodiscard]] static bool MarkerInViewAt(double seconds);
  [[nodiscard]] const CameraIntrinsics& lens() const { return mLens; }
  [[nodiscard]] double framesPerSecond() const { return mFps; }

 private:
  CameraIntrinsics mLens;
  double mFps;
  cv::Mat mBackground;
  std::uint32_t mSeed;
  bool mSteady;
};

// The camera's place in the marker's frame turned into the marker's pose
// seen from it: the camera at `eye`, looking at `target` with y up.
[[nodiscard]] MarkerPose PoseLookingAt(Vector3 eye, Vector3 target);

}  // namespace brisko
