#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ar/ARBackend.h"
#include "engine/ar/TableTopPicture.h"
#include "engine/ui/KeyCode.h"

namespace brisko {

// A camera without a camera: the marker is in view or not as the player
// (a key) or a test says, always at the same pose, with a picture of a
// lamp-lit table top that shows the printed sheet while it is in view.
class SimulatedARBackend : public ARBackend {
 public:
  SimulatedARBackend();

  void SetMarkerVisible(bool visible) { mVisible = visible; }
  void ToggleMarker() { mVisible = !mVisible; }
  [[nodiscard]] bool markerVisible() const { return mVisible; }
  // The key that toggles the marker; none: only SetMarkerVisible does.
  std::optional<KeyCode> toggleKey = KeyCode::kM;
  // Where the marker is seen: by default the camera is held 2.7 marker
  // widths away, tilted 45 degrees down towards it, so a portrait screen
  // still shows the whole width of what stands on the marker.
  MarkerPose pose;
  // The code printed on the sheet (the real marker's where a tracker
  // supplies it); set before the camera starts.
  MarkerFace face = MarkerFace::StandIn();
  // Frames after the camera starts at which the sheet comes into view by
  // itself, as a player lays it under the camera (the key still takes it
  // away and back); none: only the key or SetMarkerVisible show it.
  std::optional<int> appearsAfterFrames;
  // The platform has no camera back end at all (the browser build): the AR
  // games say on their panels that they play on the simulated table.
  bool onlyTable = false;

  [[nodiscard]] FocusMode focusMode() const { return mFocus; }
  [[nodiscard]] bool running() const { return mRunning && !mPaused; }

  bool Start(std::string* error) override;
  void Stop() override;
  void SetPaused(bool paused) override { mPaused = paused; }
  bool SetFocusMode(FocusMode mode) override;
  PollResult Poll(ARFrame& frame, std::string* error) override;
  [[nodiscard]] std::shared_ptr<Texture> picture() const override { return mPicture; }
  [[nodiscard]] const CameraIntrinsics& intrinsics() const override { return mLens; }
  // A desktop window has no camera held upright: a landscape one is zoomed
  // so that the marker fills as much of its short side as of a portrait
  // screen's (ShortSideZoom).
  [[nodiscard]] float PictureZoom(float viewportWidth, float viewportHeight) const override;
  [[nodiscard]] int missedFramesBeforeLost() const override { return 0; }
  [[nodiscard]] std::string markerName() const override { return kPrintedMarkerName; }

 private:
  void Paint();

  CameraIntrinsics mLens;
  std::shared_ptr<Texture> mPicture;
  bool mVisible = false;
  bool mPainted = false;
  bool mPaintedVisible = false;
  bool mRunning = false;
  bool mPaused = false;
  int mFramesRunning = 0;
  FocusMode mFocus = FocusMode::kFixed;
};

}  // namespace brisko
