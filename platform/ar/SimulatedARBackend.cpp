/*
 * Plays the part of a camera: it paints a table with a square marker on it and reports where that
 * marker lies. Once Start() has run, a Poll() reads the optional toggle key, repaints the picture
 * if the marker's visibility changed and hands out the pose. Painting projects the marker's
 * squares through the simulated lens with that same pose. No device is involved, so starting and
 * setting the focus always succeed.
 */
#include "platform/ar/SimulatedARBackend.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/Input.h"

namespace brisko {

namespace {
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
constexpr Color kTable{0.55f, 0.47f, 0.38f, 1};
constexpr Color kPaper{0.93f, 0.93f, 0.9f, 1};
constexpr Color kInk{0.05f, 0.05f, 0.05f, 1};

// With the camera 1.2 above and 1.2 behind the marker, tilted 45 degrees down, the marker's centre
// comes out at about (0, 0, 1.7), straight ahead on the lens axis.
MarkerPose HeldAbove() {
  // The camera's place in the marker's frame, turned into the marker's place
  // in the camera's frame.
  const Quaternion turn = AngleAxisDegrees(45, {1, 0, 0});
  const Vector3 at(0, 1.2f, -1.2f);
  MarkerPose pose;
  pose.rotation = glm::inverse(turn);
  pose.position = -(pose.rotation * at);
  return pose;
}

// Fills the marker-frame square of half side `half` as the lens sees it.
void FillSquare(Texture& picture, const CameraIntrinsics& lens, const MarkerPose& pose, float half, Color color) {
  const glm::mat4 toCamera = pose.MarkerToCamera();
  std::array<Vector2, 4> corners;
  const Vector2 signs[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 c = toCamera * glm::vec4(signs[i].x * half, 0, signs[i].y * half, 1);
    // One corner this close is enough to drop the whole square, because the division by z below
    // would blow up.
    if (c.z <= 0.01f) return;  // behind the lens: nothing to paint
    // Picture rows run bottom-up, so v up = height - (cy - fy y / z).
    corners[i] = {lens.fx * c.x / c.z + lens.cx, static_cast<float>(lens.height) - (lens.cy - lens.fy * c.y / c.z)};
  }
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vector2& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  // Clamping to the picture keeps SetPixel in range; a square wholly outside leaves an empty
  // range, so the loops do not run.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(picture.width() - 1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(picture.height() - 1, static_cast<int>(std::ceil(maxY)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      int positive = 0, negative = 0;
      for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        (cross >= 0 ? positive : negative) += 1;
      }
      // A pixel centre on the same side of all four edges is inside. Both signs count because the
      // projection may turn the corners either way round.
      if (positive == 4 || negative == 4) picture.SetPixel(x, y, color);
    }
  }
}
}  // namespace

SimulatedARBackend::SimulatedARBackend()
    : pose(HeldAbove()),
      mLens(CameraIntrinsics::FromFieldOfView(kPictureWidth, kPictureHeight, CameraIntrinsics::kDefaultHorizontalDegrees)) {}

bool SimulatedARBackend::Start(std::string* /*error*/) {
  mRunning = true;
  mPaused = false;
  return true;
}

void SimulatedARBackend::Stop() { mRunning = false; }

bool SimulatedARBackend::SetFocusMode(FocusMode mode) {
  mFocus = mode;
  return true;
}

ARBackend::PollResult SimulatedARBackend::Poll(ARFrame& frame, std::string* /*error*/) {
  if (!running()) return PollResult::kNothingNew;
  if (toggleKey && Input::GetKeyDown(*toggleKey)) ToggleMarker();
  // Repainting costs a full fill, so an unchanged marker reuses the last picture.
  if (!mPainted || mPaintedVisible != mVisible) Paint();
  frame.markerSeen = mVisible;
  frame.pose = pose;
  return PollResult::kFrame;
}

void SimulatedARBackend::Paint() {
  if (!mPicture) mPicture = std::make_shared<Texture>("simulated camera", mLens.width, mLens.height, kTable);
  mPicture->repeat = false;
  mPicture->Fill(kTable);
  if (mVisible) {
    // Order matters, as each smaller square covers the middle of the last: a white border, a black
    // ring from 0.5 in to 0.2, then a white centre.
    FillSquare(*mPicture, mLens, pose, 0.8f, kPaper);
    FillSquare(*mPicture, mLens, pose, 0.5f, kInk);
    FillSquare(*mPicture, mLens, pose, 0.2f, kPaper);
  }
  mPicture->Apply();
  mPainted = true;
  mPaintedVisible = mVisible;
}

}  // namespace brisko
