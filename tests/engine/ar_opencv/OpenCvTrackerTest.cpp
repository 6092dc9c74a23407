// The real tracker fed with pictures: the printed marker warped into a
// picture, then blank ones. It reports found, tracked and lost through the
// AR camera as the game hears them, with the pose, whether it reads the
// pictures itself (stepped) or on its own thread (live), from a list or
// from a video file; a source that cannot be read is a clear message.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/videoio.hpp>

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar_opencv/OpenCvARBackend.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "tests/engine/ar_opencv/PoseTolerance.h"
#include "tests/support/LogErrors.h"
#include "tests/support/TempFolder.h"
#include "tools/marker_video/MarkerFrames.h"

namespace brisko {
namespace {

using S = TrackingStatus;

const CameraIntrinsics kLens = CameraIntrinsics::FromFieldOfView(640, 480, 60);

class OpenCvTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    ARCamera::Reset();
    mSubscription = ARTracker::RegisterStatusHandler([this](const MarkerStatusChange& c) {
      mChanges.push_back(c.current);
      mPoses.push_back(ARTracker::pose());
    });
  }
  // `marker` pictures of the marker at `pose`, then `blank` of the table alone.
  static std::vector<cv::Mat> MarkerThenBlank(const MarkerPose& pose, int marker, int blank) {
    const cv::Mat table = TableBackground(640, 480, 9);
    std::vector<cv::Mat> pictures(marker, WarpMarkerInto(table, pose, kLens));
    pictures.insert(pictures.end(), blank, table);
    return pictures;
  }
  void InstallTracker(std::unique_ptr<FrameSource> source, bool live) {
    OpenCvARBackend::Options options;
    options.live = live;
    ARCamera::Install(std::make_unique<OpenCvARBackend>(std::move(source), options));
  }

  Subscription mSubscription;
  std::vector<S> mChanges;
  std::vector<MarkerPose> mPoses;
};

TEST_F(OpenCvTrackerTest, MarkerThenBlankIsFoundTrackedAndLostWithItsPose) {
  const MarkerPose truth = PoseLookingAt({0.4f, 1.3f, -1.4f}, {0, 0, 0});
  InstallTracker(std::make_unique<PictureListSource>(MarkerThenBlank(truth, 3, 5)), false);
  ASSERT_TRUE(ARCamera::Start());
  for (int i = 0; i < 8; ++i) ARCamera::Update();

  // Three pictures missed are within the grace; the fourth loses it.
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kTracked, S::kExtendedTracked, S::kNoPose}));
  ASSERT_FALSE(mPoses.empty());
  EXPECT_TRUE(testing::PoseNear(mPoses.front(), truth));
  EXPECT_TRUE(testing::PoseNear(ARTracker::pose(), truth)) << "the last pose is kept after the loss";

  // The picture the screen shows is the camera's, rows bottom-up.
  const std::shared_ptr<Texture> picture = ARCamera::picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 640);
  EXPECT_TRUE(picture->streamed);
  EXPECT_EQ(ARCamera::intrinsics().fx, kLens.fx);
}

TEST_F(OpenCvTrackerTest, PicturesThatEndStopTheCameraAndLoseTheMarker) {
  const MarkerPose truth = PoseLookingAt({0, 1.5f, -1.5f}, {0, 0, 0});
  InstallTracker(std::make_unique<PictureListSource>(MarkerThenBlank(truth, 2, 0)), false);
  testing::ExpectLogErrors stopped("The AR camera stopped: the end of the pictures");
  ASSERT_TRUE(ARCamera::Start());
  for (int i = 0; i < 3; ++i) ARCamera::Update();
  EXPECT_FALSE(ARCamera::isStarted());
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kTracked, S::kNoPose}));
}

TEST_F(OpenCvTrackerTest, LiveTrackerFindsTheMarkerOnItsOwnThread) {
  const MarkerPose truth = PoseLookingAt({0, 1.5f, -1.5f}, {0, 0, 0});
  InstallTracker(std::make_unique<PictureListSource>(MarkerThenBlank(truth, 1, 0), true, 120), true);
  ASSERT_TRUE(ARCamera::Start());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ARTracker::isMarkerFound() && std::chrono::steady_clock::now() < until) {
    ARCamera::Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(ARTracker::isMarkerFound()) << "the marker was never found";
  EXPECT_TRUE(testing::PoseNear(ARTracker::pose(), truth));
  // Pausing and stopping the worker loses the marker at once and ends the thread.
  ARCamera::Pause(true);
  EXPECT_FALSE(ARTracker::isMarkerFound());
  ARCamera::Pause(false);
  ARCamera::Stop();
  EXPECT_EQ(mChanges.back(), S::kNoPose);
}

TEST_F(OpenCvTrackerTest, VideoFileOfTheMarkerIsTrackedFromTheStartAgainAtItsEnd) {
  const testing::TempFolder folder("brisko-tracker-test");
  const std::filesystem::path video = folder.path() / "marker.avi";
  {
    // A second of the marker, a second without: as brisko-marker-video films it.
    cv::VideoWriter writer(video.string(), cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10,
                           {640, 480});
    ASSERT_TRUE(writer.isOpened());
    for (const cv::Mat& picture : MarkerThenBlank(PoseLookingAt({0, 1.5f, -1.5f}, {0, 0, 0}), 10, 10)) {
      writer.write(picture);
    }
  }
  std::string error;
  auto source = MakeVideoCaptureSource(video.string(), &error);
  ASSERT_NE(source, nullptr) << error;
  InstallTracker(std::move(source), false);
  ASSERT_TRUE(ARCamera::Start());
  for (int i = 0; i < 30; ++i) ARCamera::Update();
  std::filesystem::remove(video);
  EXPECT_TRUE(ARCamera::isStarted()) << "a file plays again from its start";
  EXPECT_EQ(mChanges,
            (std::vector<S>{S::kDetected, S::kTracked, S::kExtendedTracked, S::kNoPose, S::kDetected, S::kTracked}));
}

struct BadSourceCase {
  const char* name;
  std::string path;
  std::string says;
};

void PrintTo(const BadSourceCase& c, std::ostream* os) { *os << c.name; }

class BadSource : public ::testing::TestWithParam<BadSourceCase> {};

TEST_P(BadSource, IsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(MakeVideoCaptureSource(GetParam().path, &error), nullptr);
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadSource,
    ::testing::Values(BadSourceCase{"MissingFile", "/tmp/brisko-no-such-video.avi", "there is no video file"},
                      BadSourceCase{"Folder", "/tmp", "there is no video file"},
                      BadSourceCase{"MissingCamera", "/dev/video97", "is not a camera"},
                      BadSourceCase{"NumberedSeries", "/tmp/frame%03d.png", "may not contain %"},
                      BadSourceCase{"Address", "http://127.0.0.1/marker.avi", "there is no video file"}),
    [](const ::testing::TestParamInfo<BadSourceCase>& info) { return info.param.name; });

TEST(Sources, AFileThatIsNoVideoFailsToOpenWithAReason) {
  const testing::TempFolder folder("brisko-not-a-video");
  const std::filesystem::path notVideo = folder.path() / "not-a-video.avi";
  std::ofstream(notVideo) << "these are not pictures\n";
  std::string error;
  auto source = MakeVideoCaptureSource(notVideo.string(), &error);
  ASSERT_NE(source, nullptr) << error;
  EXPECT_FALSE(source->Open(&error));
  std::filesystem::remove(notVideo);
  EXPECT_NE(error.find("as a video"), std::string::npos) << error;
}

}  // namespace
}  // namespace brisko
