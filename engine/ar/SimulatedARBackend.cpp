/*
 * Plays a marker camera without hardware. Start resets the run state, and while running each Poll
 * settles whether the sheet is visible, repaints the picture if that changed, and hands out the
 * fixed pose. The texture is made by the first paint, so picture() is null until a Poll has
 * produced a frame.
 */
#include "engine/ar/SimulatedARBackend.h"

#include "engine/ar/LensProjection.h"
#include "engine/render/Texture.h"
#include "engine/ui/Input.h"

namespace brisko {

namespace {
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

// A marker point p reaches the camera frame as inverse(turn) * (p - at), so the marker's centre
// lands at -(inverse(turn) * at). Here that is about (0, 0, 2.69), straight ahead of the lens.
MarkerPose HeldAbove() {
  // The camera's place in the marker's frame, turned into the marker's place
  // in the camera's frame.
  const Quaternion turn = AngleAxisDegrees(45, {1, 0, 0});
  const Vector3 at(0, 1.9f, -1.9f);
  MarkerPose pose;
  pose.rotation = glm::inverse(turn);
  pose.position = -(pose.rotation * at);
  return pose;
}

}  // namespace

SimulatedARBackend::SimulatedARBackend()
    : pose(HeldAbove()),
      mLens(CameraIntrinsics::FromFieldOfView(kPictureWidth, kPictureHeight,
                                              CameraIntrinsics::kDefaultHorizontalDegrees)) {}

bool SimulatedARBackend::Start(std::string* /*error*/) {
  mRunning = true;
  mPaused = false;
  mFramesRunning = 0;
  return true;
}

void SimulatedARBackend::Stop() { mRunning = false; }

float SimulatedARBackend::PictureZoom(float viewportWidth, float viewportHeight) const {
  return ShortSideZoom(mLens, viewportWidth, viewportHeight);
}

bool SimulatedARBackend::SetFocusMode(FocusMode mode) {
  mFocus = mode;
  return true;
}

ARBackend::PollResult SimulatedARBackend::Poll(ARFrame& frame, std::string* /*error*/) {
  if (!running()) return PollResult::kNothingNew;
  // The test for equality fires once per start: with 3, the third running Poll shows the sheet,
  // and a later toggle is not overruled. Paused polls return above and are not counted.
  if (appearsAfterFrames && ++mFramesRunning == *appearsAfterFrames) mVisible = true;
  if (toggleKey && Input::GetKeyDown(*toggleKey)) ToggleMarker();
  // Painting samples every pixel, so it happens only when visibility changes; a new pose or face
  // alone does not repaint.
  if (!mPainted || mPaintedVisible != mVisible) Paint();
  frame.markerSeen = mVisible;
  frame.pose = pose;
  return PollResult::kFrame;
}

void SimulatedARBackend::Paint() {
  if (!mPicture) mPicture = std::make_shared<Texture>("simulated camera", mLens.width, mLens.height, kBlack);
  mPicture->repeat = false;
  PaintTableTop(*mPicture, mLens, pose, mVisible ? &face : nullptr);
  mPicture->Apply();
  mPainted = true;
  mPaintedVisible = mVisible;
}

}  // namespace brisko
