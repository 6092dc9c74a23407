// A cube stood on the marker, drawn over the camera picture in a real
// OpenGL frame: where the screen shows the marker, the cube stands; the
// marker's black border and white paper just beside it, and the table
// farther off, are the camera picture's own pixels.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARCameraView.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar_opencv/OpenCvARBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "tests/engine/desktop/WindowFixture.h"
#include "tools/marker_video/MarkerFrames.h"

namespace brisko::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // a portrait phone: the picture's sides are cut off
const CameraIntrinsics kLens = CameraIntrinsics::FromFieldOfView(640, 480, 60);
const Color kCube{0.9f, 0.1f, 0.1f, 1};

class MarkerOnScreenTest : public WindowFixture {
 protected:
  // Where the screen shows a point of the marker's frame (x, z on its face,
  // y up), through the true pose and the picture's crop.
  [[nodiscard]] Vector2 OnScreen(Vector3 onMarker) const {
    glm::mat3 r;
    Vector3 t;
    mTruth.ToOpenCvAxes(r, t);
    const Vector3 c = r * Vector3(onMarker.x, onMarker.z, onMarker.y) + t;
    return PictureToScreen(kLens.fx * c.x / c.z + kLens.cx, kLens.fy * c.y / c.z + kLens.cy);
  }
  [[nodiscard]] static Vector2 PictureToScreen(float u, float v) {
    const float s = std::max(static_cast<float>(kWidth) / 640, static_cast<float>(kHeight) / 480);
    return {(kWidth - s * 640) / 2 + s * u, kHeight - ((kHeight - s * 480) / 2 + s * v)};
  }
  [[nodiscard]] static ScreenRect Around(Vector2 p, float half = 3) {
    return {p.x - half, p.y - half, 2 * half, 2 * half};
  }

  MarkerPose mTruth = PoseLookingAt({0, 2.3f, -2.2f}, {0, 0, 0});
};

TEST_F(MarkerOnScreenTest, CubeOnTheMarkerIsDrawnOverTheCameraPicture) {
  const cv::Mat table = TableBackground(640, 480, 4);
  const cv::Mat picture = WarpMarkerInto(table, mTruth, kLens);
  OpenCvARBackend::Options stepped;
  stepped.live = false;
  ARCamera::Install(std::make_unique<OpenCvARBackend>(
      std::make_unique<PictureListSource>(std::vector<cv::Mat>{picture}, true), stepped));

  ASSERT_TRUE(Open(
      [](Scene& scene) {
        GameObject& cameraObject = scene.CreateObject("AR Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.nearClipPlane = 0.05f;
        camera.clearFlags = Camera::Clear::kSolidColor;
        camera.backgroundColor = {0, 0, 1, 1};  // never seen: the picture covers it
        cameraObject.AddComponent<ARCameraView>();
        GameObject& cube = scene.CreateObject("Cube");
        cube.transform().SetPosition({0, 0.2f, 0});
        auto& renderer = cube.AddComponent<MeshRenderer>();
        renderer.mesh = MakeBoxMesh({0.4f, 0.4f, 0.4f});
        renderer.material = std::make_shared<Material>("Cube", ShaderKind::kUnlit, kCube);
      },
      kWidth, kHeight));
  Step(2);
  ASSERT_TRUE(ARTracker::isMarkerFound());
  const FramePixels frame = Capture();
  if (const char* keep = std::getenv("BRISKO_KEEP_AR_FRAME")) {
    std::filesystem::copy_file(mDir / "frame1.png", keep, std::filesystem::copy_options::overwrite_existing);
  }

  // The cube stands on the marker's centre and reaches up from it.
  EXPECT_LT(ColorDistance(frame.Mean(Around(OnScreen({0, 0, 0}))), kCube), 0.1f);
  EXPECT_LT(ColorDistance(frame.Mean(Around(OnScreen({0, 0.4f, 0}))), kCube), 0.1f);
  // In front of the cube the black border shows, beside it the white paper.
  EXPECT_LT(frame.Mean(Around(OnScreen({-0.42f, 0, -0.42f}))).r, 0.15f);
  const Color paper = frame.Mean(Around(OnScreen({0.1f, 0, -0.66f})));
  EXPECT_GT(paper.r, 0.85f);
  EXPECT_GT(paper.b, 0.85f);
  // Far off the marker the table shows as the camera took it.
  const float u = 220, v = 40;
  const cv::Vec3b bgr = table.at<cv::Vec3b>(static_cast<int>(v), static_cast<int>(u));
  const Color taken{bgr[2] / 255.0f, bgr[1] / 255.0f, bgr[0] / 255.0f, 1};
  EXPECT_LT(ColorDistance(
                frame.At(static_cast<int>(PictureToScreen(u, v).x), static_cast<int>(PictureToScreen(u, v).y)), taken),
            0.1f);
  EXPECT_LT(frame.Mean(frame.Whole()).b, 0.6f) << "the clear colour is covered by the picture";
}

}  // namespace
}  // namespace brisko::testing
