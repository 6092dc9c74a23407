// The AR view puts the scene's camera where the device camera is: a point of
// the marker lands on the screen pixel where the camera picture, as the
// screen shows it, has that point. Checked against a plain pinhole
// projection in OpenCV's axes, for screens of other shapes than the picture
// and for a marker object that is moved, turned and scaled.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARCameraView.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar/LensProjection.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace brisko {
namespace {

struct ViewCase {
  const char* name;
  int screenWidth, screenHeight;
  float cx, cy;            // the lens's principal point (picture 640x480)
  Vector3 rodrigues;       // the marker's turn in OpenCV's camera axes
  Vector3 translation;     // and its place
  Vector3 markerPosition;  // the marker object in the scene
  float markerYawDegrees;
  float markerScale;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

glm::mat3 FromRodrigues(Vector3 r) {
  const float angle = glm::length(r);
  if (angle < 1e-9f) return glm::mat3(1);
  return glm::mat3(glm::rotate(glm::mat4(1), angle, r / angle));
}

// Where the screen shows picture pixel (u, v) (y down) of a picture that
// covers it: the picture scaled by s and centred, and a landscape screen's
// short side showing as much of it as a portrait one's; screen y runs up.
Vector2 OnScreen(float u, float v, const CameraIntrinsics& lens, float w, float h) {
  const auto cover = [&](float across, float down) {
    return std::max(across / static_cast<float>(lens.width), down / static_cast<float>(lens.height));
  };
  const float s = w > h ? cover(h, w) : cover(w, h);
  const float x = (w - s * static_cast<float>(lens.width)) / 2 + s * u;
  const float yDown = (h - s * static_cast<float>(lens.height)) / 2 + s * v;
  return {x, h - yDown};
}

class ARViewTest : public ::testing::TestWithParam<ViewCase> {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    ARCamera::Reset();
  }
  void TearDown() override { engine.Shutdown(); }
  Engine engine;
};

TEST_P(ARViewTest, MarkerCornersLandWhereThePictureShowsThem) {
  const ViewCase& c = GetParam();
  Screen::width = c.screenWidth;
  Screen::height = c.screenHeight;
  auto backend = std::make_unique<SimulatedARBackend>();
  backend->toggleKey.reset();
  backend->SetMarkerVisible(true);
  const glm::mat3 r = FromRodrigues(c.rodrigues);
  backend->pose = MarkerPose::FromOpenCvAxes(r, c.translation);
  ARCamera::Install(std::move(backend));
  CameraIntrinsics lens = ARCamera::intrinsics();

  Camera* camera = nullptr;
  Transform* marker = nullptr;
  engine.scenes().Register(0, "ar", [&](Scene& scene) {
    GameObject& markerObject = scene.CreateObject("Marker");
    markerObject.transform().SetPosition(c.markerPosition);
    markerObject.transform().SetRotation(AngleAxisDegrees(c.markerYawDegrees, {0, 1, 0}));
    markerObject.transform().SetLocalScale(Vector3(c.markerScale));
    marker = &markerObject.transform();
    GameObject& cameraObject = scene.CreateObject("AR Camera");
    camera = &cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<ARCameraView>().marker = marker;
  });
  ASSERT_TRUE(engine.scenes().LoadNow(0));
  // The principal point is the one thing a simulated lens does not vary.
  const_cast<CameraIntrinsics&>(ARCamera::intrinsics()).cx = c.cx;
  const_cast<CameraIntrinsics&>(ARCamera::intrinsics()).cy = c.cy;
  lens = ARCamera::intrinsics();
  engine.Frame(1.0f / 60);
  ASSERT_TRUE(ARTracker::isMarkerFound());
  ASSERT_TRUE(camera->hasCustomProjection());

  const float w = static_cast<float>(c.screenWidth), h = static_cast<float>(c.screenHeight);
  for (const Vector2 corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}) {
    // The corner in OpenCV's marker axes (x right, y up the face), through
    // the pinhole, onto the screen.
    const Vector3 inCamera = r * Vector3(corner.x, corner.y, 0) + c.translation;
    const Vector2 expected =
        OnScreen(lens.fx * inCamera.x / inCamera.z + lens.cx, lens.fy * inCamera.y / inCamera.z + lens.cy, lens, w, h);
    // The same corner in the scene: on the marker object's ground plane.
    const Vector3 world = Vector3(marker->localToWorldMatrix() * glm::vec4(corner.x, 0, corner.y, 1));
    const Vector3 drawn = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(drawn.x, expected.x, 0.5f) << "corner " << corner.x << "," << corner.y;
    EXPECT_NEAR(drawn.y, expected.y, 0.5f) << "corner " << corner.x << "," << corner.y;
    EXPECT_NEAR(drawn.z, inCamera.z * c.markerScale, 1e-3f) << "depth in scene units";
  }
}

INSTANTIATE_TEST_SUITE_P(
    View, ARViewTest,
    ::testing::Values(
        ViewCase{"SameShapeAsThePicture", 640, 480, 320, 240, {0.3f, 0.2f, 0.1f}, {0.1f, -0.05f, 2.5f}, {0, 0, 0}, 0, 1},
        ViewCase{"PortraitPhoneCropsTheSides", 540, 960, 320, 240, {2.2f, 0, 0}, {0, 0.2f, 2}, {0, 0, 0}, 0, 1},
        ViewCase{
            "OffCentreLensOnAWideScreen", 1280, 540, 300, 260, {-0.4f, 0.7f, 0.2f}, {-0.3f, 0.1f, 3}, {0, 0, 0}, 0, 1},
        ViewCase{"MarkerObjectMovedTurnedAndScaled",
                 540,
                 960,
                 330,
                 230,
                 {2.0f, 0.3f, -0.2f},
                 {0.2f, 0, 2.2f},
                 {5, -1, 3},
                 40,
                 0.25f}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

TEST(PictureCrop, APortraitScreenShowsTheMiddleOfALandscapePicture) {
  const CameraIntrinsics lens = CameraIntrinsics::FromFieldOfView(640, 480, 60);
  const PictureCrop crop = CoverViewport(lens, 540, 960);
  // Scaled by 2 to cover 960 rows, 1280 columns wide: 540 of them in view.
  EXPECT_FLOAT_EQ(crop.u0, (1 - 540.0f / 1280) / 2);
  EXPECT_FLOAT_EQ(crop.u1, (1 + 540.0f / 1280) / 2);
  EXPECT_FLOAT_EQ(crop.v0, 0);
  EXPECT_FLOAT_EQ(crop.v1, 1);
}

TEST(PictureCrop, ALandscapeScreenZoomedToItsShortSideSeesAsMuchAcrossItAsAPortraitOne) {
  const CameraIntrinsics lens = CameraIntrinsics::FromFieldOfView(640, 480, 60);
  EXPECT_FLOAT_EQ(ShortSideZoom(lens, 540, 960), 1) << "a portrait screen is shown as covering shows it";
  const PictureCrop portrait = CoverViewport(lens, 540, 960, ShortSideZoom(lens, 540, 960));
  const PictureCrop landscape = CoverViewport(lens, 1280, 720, ShortSideZoom(lens, 1280, 720));
  // Picture pixels across the short side: the portrait's columns, the landscape's rows.
  EXPECT_FLOAT_EQ((landscape.v1 - landscape.v0) * 480, (portrait.u1 - portrait.u0) * 640);
  EXPECT_FLOAT_EQ((landscape.u1 - landscape.u0) * 640, (portrait.u1 - portrait.u0) * 640 * 1280 / 720);
}

// Zoomed out, the picture's whole width fits a portrait screen with bands
// above and below, and the projection still puts a picture pixel where the
// picture is drawn: its left edge at the screen's.
TEST(PictureCrop, APortraitScreenZoomedOutShowsTheWholeWidthBetweenBands) {
  const CameraIntrinsics lens = CameraIntrinsics::FromFieldOfView(640, 480, 60);
  const float zoom = (540.0f / 640) / 2;  // fitting 640 columns into 540, where covering scales by 2
  const PictureCrop crop = CoverViewport(lens, 540, 960, zoom);
  EXPECT_NEAR(crop.u0, 0, 1e-6f);
  EXPECT_NEAR(crop.u1, 1, 1e-6f);
  const float bands = 960 / (540.0f / 640 * 480);  // the viewport's height in picture heights
  EXPECT_NEAR(crop.v0, (1 - bands) / 2, 1e-5f);
  EXPECT_NEAR(crop.v1, (1 + bands) / 2, 1e-5f);
  const glm::mat4 p = ProjectionFromLens(lens, 540, 960, 0.1f, 100, zoom);
  const Vector3 leftEdge((0 - lens.cx) / lens.fx, 0, -1);  // through column 0, one unit ahead
  const glm::vec4 clip = p * glm::vec4(leftEdge, 1);
  EXPECT_NEAR(clip.x / clip.w, -1, 1e-4f);
}

TEST(MarkerPose, OpenCvAxesRoundTrip) {
  const glm::mat3 r = FromRodrigues({0.4f, -1.1f, 0.3f});
  const Vector3 t(0.2f, -0.4f, 3);
  glm::mat3 back;
  Vector3 tBack;
  MarkerPose::FromOpenCvAxes(r, t).ToOpenCvAxes(back, tBack);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::length(back[i] - r[i]), 0, 1e-5f);
  }
  EXPECT_NEAR(glm::length(tBack - t), 0, 1e-5f);
}

}  // namespace
}  // namespace brisko
