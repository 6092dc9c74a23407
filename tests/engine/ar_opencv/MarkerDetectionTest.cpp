// The detector on pictures made from the printed marker: found, with its
// pose, from near and far and at steep angles; nothing in a blank table or
// in another marker of the same dictionary; and the PNG that
// --print-marker writes is the marker it looks for; the simulated camera's
// table top shows that same marker where it says it is.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar/SimulatedARBackend.h"
#include "engine/ar/TableTopPicture.h"
#include "engine/ar_opencv/MarkerDetector.h"
#include "engine/ar_opencv/MarkerDictionary.h"
#include "engine/ar_opencv/PrintedMarker.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "tests/engine/ar_opencv/PoseTolerance.h"
#include "tests/support/TempFolder.h"
#include "tools/marker_video/MarkerFrames.h"

namespace brisko {
namespace {

const CameraIntrinsics kLens = CameraIntrinsics::FromFieldOfView(640, 480, 60);

struct ViewpointCase {
  const char* name;
  Vector3 eye;     // the camera in the marker's frame
  Vector3 target;  // where it looks
};

void PrintTo(const ViewpointCase& c, std::ostream* os) { *os << c.name; }

class Viewpoint : public ::testing::TestWithParam<ViewpointCase> {};

TEST_P(Viewpoint, MarkerIsFoundWithItsPose) {
  const MarkerPose truth = PoseLookingAt(GetParam().eye, GetParam().target);
  const cv::Mat picture = WarpMarkerInto(TableBackground(640, 480, 3), truth, kLens);
  MarkerDetector detector;
  const MarkerDetection found = detector.Detect(picture, kLens);
  ASSERT_TRUE(found.found);
  EXPECT_TRUE(testing::PoseNear(found.pose, truth));
}

INSTANTIATE_TEST_SUITE_P(Detector, Viewpoint,
                         ::testing::Values(ViewpointCase{"StraightDownClose", {0, 1.2f, -0.01f}, {0, 0, 0}},
                                           ViewpointCase{"HeldInFrontAt45Degrees", {0, 1.5f, -1.5f}, {0, 0, 0}},
                                           ViewpointCase{"SteepFromTheSide", {2.2f, 0.9f, -0.4f}, {0, 0, 0}},
                                           ViewpointCase{"FarAndSmall", {0.5f, 3, -4}, {0, 0, 0}},
                                           ViewpointCase{"FromBeyondItsTopEdge", {0.3f, 1.4f, 1.6f}, {0, 0, 0}},
                                           ViewpointCase{"OffCentreInThePicture", {0, 1.8f, -1.6f}, {0.45f, 0, 0.25f}}),
                         [](const ::testing::TestParamInfo<ViewpointCase>& info) { return info.param.name; });

TEST(Detector, FindsNothingWithoutTheMarker) {
  MarkerDetector detector;
  EXPECT_FALSE(detector.Detect(TableBackground(640, 480, 5), kLens).found);
  EXPECT_FALSE(detector.Detect(cv::Mat(480, 640, CV_8UC3, cv::Scalar(255, 255, 255)), kLens).found);
  EXPECT_FALSE(detector.Detect(cv::Mat(), kLens).found);

  // Another marker of the same dictionary is someone else's.
  cv::Mat other;
  cv::aruco::drawMarker(MarkerDictionary(), 7, 300, other, 1);
  cv::copyMakeBorder(other, other, 50, 50, 50, 50, cv::BORDER_CONSTANT, cv::Scalar(255));
  const MarkerPose pose = PoseLookingAt({0, 1.5f, -1.5f}, {0, 0, 0});
  EXPECT_FALSE(detector.Detect(WarpPrintInto(TableBackground(640, 480, 5), other, 50, pose, kLens), kLens).found);
}

// A texture (rows bottom-up) as a camera picture (BGR, rows top-down).
cv::Mat AsCameraPicture(const Texture& texture) {
  cv::Mat picture(texture.height(), texture.width(), CV_8UC3);
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      const Color c = texture.GetPixel(x, texture.height() - 1 - y);
      picture.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<std::uint8_t>(c.b * 255), static_cast<std::uint8_t>(c.g * 255),
                                              static_cast<std::uint8_t>(c.r * 255));
    }
  }
  return picture;
}

TEST(PrintedMarker, TheSimulatedTableTopShowsItAtTheSimulatedPose) {
  SimulatedARBackend camera;
  camera.face = PrintedMarkerFace();
  const CameraIntrinsics& lens = camera.intrinsics();
  Texture picture("table", lens.width, lens.height, kBlack);
  PaintTableTop(picture, lens, camera.pose, &camera.face);
  MarkerDetector detector;
  const MarkerDetection found = detector.Detect(AsCameraPicture(picture), lens);
  ASSERT_TRUE(found.found);
  EXPECT_TRUE(testing::PoseNear(found.pose, camera.pose));

  PaintTableTop(picture, lens, camera.pose, nullptr);
  EXPECT_FALSE(detector.Detect(AsCameraPicture(picture), lens).found) << "the bare table has no marker";
}

TEST(PrintedMarker, ThePngIsTheMarkerTheTrackerLooksFor) {
  const testing::TempFolder folder("brisko-printed-marker");
  const std::filesystem::path path = folder.path() / "marker.png";
  std::string error;
  ASSERT_TRUE(WritePrintedMarker(path, &error)) << error;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  ASSERT_TRUE(ReadPng(path, &width, &height, &rgba, &error)) << error;
  std::filesystem::remove(path);
  EXPECT_EQ(width, height);
  cv::Mat picture(height, width, CV_8UC4, rgba.data()), upright;
  cv::flip(picture, upright, 0);
  // Straight on, the code fills the picture but for its white margin.
  const MarkerDetection found = MarkerDetector().Detect(upright, CameraIntrinsics::FromFieldOfView(width, height, 60));
  ASSERT_TRUE(found.found);
  const float margin = static_cast<float>(PrintedMarkerMargin(600));
  EXPECT_NEAR(found.corners[0].x, margin, 2);
  EXPECT_NEAR(found.corners[0].y, margin, 2);
  EXPECT_NEAR(found.corners[2].x, static_cast<float>(width) - margin, 2);
}

TEST(PrintedMarker, AFolderThatIsNotThereIsAClearError) {
  std::string error;
  EXPECT_FALSE(WritePrintedMarker("/nonexistent-folder/marker.png", &error));
  EXPECT_NE(error.find("marker.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace brisko
