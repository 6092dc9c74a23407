#pragma once

#include <functional>
#include <string>

#include "engine/ar/ARBackend.h"
#include "engine/ar/MarkerPose.h"
#include "engine/ar/Subscription.h"
#include "engine/ar/TrackingStatus.h"

namespace brisko {

// A change of the marker's tracking status.
struct MarkerStatusChange {
  std::string markerName;
  TrackingStatus previous = TrackingStatus::kNoPose;
  TrackingStatus current = TrackingStatus::kNoPose;
};

// The marker tracker as the game sees it: the printed marker's status and
// pose, with handlers that hear every change of status on the main thread.
// The marker is only ever found while the AR camera runs (ARCamera); when
// the camera stops or pauses, the marker is lost at once.
//
// Seen in a frame -> kDetected, then kTracked while it stays in view. Missed
// -> kExtendedTracked at its last pose for the camera's few frames of grace
// (a blurred frame does not stop a game), then kNoPose.
class ARTracker {
 public:
  using StatusHandler = std::function<void(const MarkerStatusChange&)>;

  // The handler is called for each change while the subscription lives.
  [[nodiscard]] static Subscription RegisterStatusHandler(StatusHandler handler);

  [[nodiscard]] static TrackingStatus status();
  [[nodiscard]] static bool isMarkerFound() { return IsFound(status()); }
  // The last pose seen; kept while extended-tracked and after a loss.
  [[nodiscard]] static const MarkerPose& pose();
  [[nodiscard]] static const std::string& markerName();

  // ARCamera feeds these: one camera frame, or the camera going off.
  static void ReportFrame(const ARFrame& frame, int missedFramesBeforeLost, const std::string& markerName);
  static void ReportCameraOff();

  // No pose, no handlers (tests).
  static void Reset();
};

}  // namespace brisko
