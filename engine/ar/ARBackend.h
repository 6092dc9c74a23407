#pragma once

#include <memory>
#include <string>

#include "engine/ar/CameraIntrinsics.h"
#include "engine/ar/MarkerPose.h"

namespace brisko {

class Texture;

// The name both trackers give the printed marker, for log lines.
inline constexpr const char* kPrintedMarkerName = "brisko_marker";

// Focus modes of the device camera.
enum class FocusMode { kFixed, kTriggerAuto, kContinuousAuto, kInfinity };

// One camera frame as the tracker saw it.
struct ARFrame {
  bool markerSeen = false;
  MarkerPose pose;  // valid when markerSeen
};

// What a device camera with a marker tracker supplies: the simulated one, or
// the real one that looks for the printed marker in camera pictures. Only
// the main thread calls it.
class ARBackend {
 public:
  enum class PollResult { kNothingNew, kFrame, kSourceFailed };

  virtual ~ARBackend() = default;

  // Opens the camera and begins sending frames; false and a reason when it
  // cannot.
  virtual bool Start(std::string* error) = 0;
  virtual void Stop() = 0;
  // A paused camera stays open but sends nothing.
  virtual void SetPaused(bool paused) = 0;
  // False when the camera has no such mode.
  virtual bool SetFocusMode(FocusMode mode) = 0;

  // The newest frame since the last call, if one came. kSourceFailed means
  // the camera or video ended for good; `error` says why.
  virtual PollResult Poll(ARFrame& frame, std::string* error) = 0;

  // The latest camera picture (RGBA, rows bottom-up), or nullptr when there
  // is none to show. The same texture is refreshed in place frame by frame.
  [[nodiscard]] virtual std::shared_ptr<Texture> picture() const = 0;
  [[nodiscard]] virtual const CameraIntrinsics& intrinsics() const = 0;
  // How much closer than covering a viewport of this size the picture is
  // shown (see CoverViewport); a device camera's picture is shown as it is.
  [[nodiscard]] virtual float PictureZoom(float /*viewportWidth*/, float /*viewportHeight*/) const { return 1; }
  // Frames in a row without the marker before it counts as lost; until
  // then it is extended-tracked at its last pose.
  [[nodiscard]] virtual int missedFramesBeforeLost() const = 0;
  // The marker's name, for log lines.
  [[nodiscard]] virtual std::string markerName() const = 0;
};

}  // namespace brisko
