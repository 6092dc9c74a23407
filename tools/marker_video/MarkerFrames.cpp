/*
 * Makes synthetic camera pictures in which the marker's pose is known exactly. MarkerSequence::At
 * places a moving eye, has PoseLookingAt turn it into a pose, warps the print onto a stored table
 * picture and adds noise. A frame follows from its index and the constructor's arguments alone, so
 * frames can be asked for in any order and come out the same again.
 */
#include "tools/marker_video/MarkerFrames.h"

#include <cmath>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar_opencv/PrintedMarker.h"

namespace brisko {

cv::Mat TableBackground(int width, int height, std::uint32_t seed) {
  cv::RNG rng(seed);
  // One grain value covers about 2 columns and 8 rows once enlarged, which draws the grain out
  // into streaks. The + 1 keeps tiny pictures from asking for an empty grain.
  cv::Mat grain(height / 8 + 1, width / 2 + 1, CV_8UC1);
  rng.fill(grain, cv::RNG::UNIFORM, 90, 160);
  cv::Mat smooth;
  cv::resize(grain, smooth, {width, height}, 0, 0, cv::INTER_LINEAR);
  cv::GaussianBlur(smooth, smooth, {0, 0}, 3);
  cv::Mat table;
  // In BGR order: a grain of 100 becomes blue 55, green 80, red 100.
  cv::Mat channels[3] = {smooth * 0.55, smooth * 0.8, smooth};  // a brown wood
  cv::merge(channels, 3, table);
  return table;
}

cv::Mat WarpMarkerInto(const cv::Mat& background, const MarkerPose& pose, const CameraIntrinsics& lens) {
  // Made once and shared by later calls; the margin below must be asked for at the same size, 300.
  static const cv::Mat printed = PrintedMarkerImage(300);
  return WarpPrintInto(background, printed, PrintedMarkerMargin(300), pose, lens);
}

cv::Mat WarpPrintInto(const cv::Mat& background, const cv::Mat& print, int margin, const MarkerPose& pose,
                      const CameraIntrinsics& lens) {
  cv::Mat picture = background.clone();
  cv::Mat bgr;
  cv::cvtColor(print, bgr, cv::COLOR_GRAY2BGR);
  const float side = static_cast<float>(bgr.cols);
  // The paper reaches past the code's black square by the margin.
  const float half = 0.5f * side / (side - 2.0f * static_cast<float>(margin));
  glm::mat3 r;
  Vector3 t;
  pose.ToOpenCvAxes(r, t);
  std::vector<cv::Point2f> at;
  // Top left, top right, bottom right, bottom left with y up: the same order as the pixel corners
  // in `from`, or the print would come out turned or mirrored.
  const cv::Point2f paper[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
  for (const cv::Point2f& corner : paper) {
    const Vector3 c = r * Vector3(corner.x, corner.y, 0) + t;
    // One corner this near the lens or behind it is enough to draw nothing, as dividing by its
    // depth would give a meaningless place.
    if (c.z <= 0.05f) return picture;
    at.emplace_back(lens.fx * c.x / c.z + lens.cx, lens.fy * c.y / c.z + lens.cy);
  }
  const std::vector<cv::Point2f> from = {{0, 0}, {side, 0}, {side, side}, {0, side}};
  const cv::Mat warp = cv::getPerspectiveTransform(from, at);
  // The transparent border leaves the table's pixels untouched wherever the print does not reach.
  cv::warpPerspective(bgr, picture, warp, picture.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  return picture;
}

MarkerPose PoseLookingAt(Vector3 eye, Vector3 target) {
  const Vector3 forward = glm::normalize(target - eye);
  // `eye` must not be straight above or below `target`: the cross product would be zero and could
  // not be normalised.
  const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), forward));
  const Vector3 up = glm::cross(forward, right);
  // Columns: the camera's axes in the marker's frame (left-handed: x = up x forward).
  const glm::mat3 cameraAxes(right, up, forward);
  MarkerPose pose;
  // The transpose of a rotation is its inverse, so this takes marker coordinates to camera ones,
  // and the position is where the marker's origin lands. An eye at (0, 0, -2) looking at the
  // origin gives no rotation and position (0, 0, 2), two units ahead.
  pose.rotation = glm::normalize(glm::quat_cast(glm::transpose(cameraAxes)));
  pose.position = -(glm::transpose(cameraAxes) * eye);
  return pose;
}

MarkerSequence::MarkerSequence(int width, int height, double framesPerSecond, std::uint32_t seed, bool steady)
    : mLens(CameraIntrinsics::FromFieldOfView(width, height, CameraIntrinsics::kDefaultHorizontalDegrees)),
      mFps(framesPerSecond),
      mBackground(TableBackground(width, height, seed)),
      mSeed(seed),
      mSteady(steady) {}

bool MarkerSequence::MarkerInViewAt(double seconds) {
  // Repeats every 8 seconds, hidden from 3 to 4 and from 6.5 to 8: second 11.2 counts as 3.2, so
  // the marker is out of view.
  const double t = std::fmod(seconds, 8.0);
  return !(t >= 3.0 && t < 4.0) && !(t >= 6.5 && t < 8.0);
}

MarkerSequence::Frame MarkerSequence::At(int index) const {
  const double t = index / mFps;
  Frame frame;
  frame.markerInView = mSteady || MarkerInViewAt(t);
  // A slow circle round the marker, nearer and farther, higher and lower.
  const double yaw = 0.6 * std::sin(t * 0.5);
  // Level distance stays within 1.5 to 2.5 and the target within 0.15 of the centre, so the eye
  // never gets above the target, as PoseLookingAt requires.
  const double distance = 2.0 + 0.5 * std::sin(t * 0.9);
  const double height = 1.2 + 0.4 * std::sin(t * 0.7 + 1);
  const Vector3 eye(static_cast<float>(distance * std::sin(yaw)), static_cast<float>(height),
                    static_cast<float>(-distance * std::cos(yaw)));
  const Vector3 target(static_cast<float>(0.1 * std::sin(t * 1.3)), 0, static_cast<float>(0.1 * std::cos(t * 1.1)));
  frame.pose = PoseLookingAt(eye, target);
  if (frame.markerInView) {
    frame.picture = WarpMarkerInto(mBackground, frame.pose, mLens);
  } else {
    // A clone, since copying a cv::Mat shares its pixels and the noise below would be written into
    // mBackground.
    frame.picture = mBackground.clone();
  }
  // Sensor noise, different in every picture, softened as a lens and a
  // camera's own processing soften it: unsoftened single-pixel noise is
  // no camera's and costs the detector several times more contours.
  cv::RNG rng(mSeed * 7919u + static_cast<std::uint32_t>(index));
  // Signed, because the noise goes below zero as often as above; the sum is then held to 0..255 on
  // its way back to 8 bits.
  cv::Mat noise(frame.picture.size(), CV_16SC3);
  rng.fill(noise, cv::RNG::NORMAL, 0, 3);
  cv::add(frame.picture, noise, frame.picture, cv::noArray(), CV_8UC3);
  cv::GaussianBlur(frame.picture, frame.picture, {0, 0}, 0.8);
  return frame;
}

}  // namespace brisko
