#pragma once

#include <functional>
#include <memory>

#include "engine/ar/ARBackend.h"
#include "engine/ar/CameraIntrinsics.h"
#include "engine/ar/Subscription.h"

namespace brisko {

class Texture;

// The device camera the marker tracker looks through. It is off until
// started; while it runs, Update (once a frame, on the main thread: the
// scene's ARCameraView does it) takes the newest frame and reports it to
// ARTracker. Stopping or pausing it loses the marker.
//
// The back end is the simulated one unless another is installed (the
// desktop installs the OpenCV tracker for --ar-source).
class ARCamera {
 public:
  // nullptr puts back a simulated back end. Stops the camera first.
  static void Install(std::unique_ptr<ARBackend> backend);
  [[nodiscard]] static ARBackend& Backend();

  // True once running; a camera that cannot be opened logs why and stays off.
  static bool Start();
  static void Stop();
  // Pausing keeps the camera started; resuming calls the resumed handlers.
  static void Pause(bool paused);
  [[nodiscard]] static bool isStarted();
  [[nodiscard]] static bool isPaused();

  // Remembered even when the camera cannot (a video file has no focus).
  static bool SetFocusMode(FocusMode mode);
  [[nodiscard]] static FocusMode focusMode();

  // Called after the camera has started, and after it resumed from a pause.
  [[nodiscard]] static Subscription OnStarted(std::function<void()> handler);
  [[nodiscard]] static Subscription OnResumed(std::function<void()> handler);

  static void Update();

  // The latest picture (nullptr before the first, or with no picture).
  [[nodiscard]] static std::shared_ptr<Texture> picture();
  [[nodiscard]] static const CameraIntrinsics& intrinsics();

  // Stopped, simulated, no handlers, no marker (tests).
  static void Reset();
};

}  // namespace brisko
