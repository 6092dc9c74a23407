/*
 * Turns camera reports into one tracking status and tells handlers when it changes. ReportFrame
 * and ReportCameraOff decide the next status, and ChangeTo is the single place that stores and
 * announces it.
 */
#include "engine/ar/ARTracker.h"

#include "engine/ar/HandlerList.h"

namespace brisko {

namespace {
struct TrackerState {
  TrackingStatus status = TrackingStatus::kNoPose;
  MarkerPose pose;
  std::string markerName;
  int missedFrames = 0;
  HandlerList<const MarkerStatusChange&> handlers;
};
TrackerState& State() {
  static TrackerState state;
  return state;
}

void ChangeTo(TrackingStatus next) {
  TrackerState& s = State();
  if (next == s.status) return;
  // Built before the status is overwritten, so it keeps the previous value; handlers that call
  // status() already get the new one.
  const MarkerStatusChange change{s.markerName, s.status, next};
  s.status = next;
  s.handlers.Call(change);
}
}  // namespace

Subscription ARTracker::RegisterStatusHandler(StatusHandler handler) {
  return State().handlers.Add(std::move(handler));
}

TrackingStatus ARTracker::status() { return State().status; }
const MarkerPose& ARTracker::pose() { return State().pose; }
const std::string& ARTracker::markerName() { return State().markerName; }

void ARTracker::ReportFrame(const ARFrame& frame, int missedFramesBeforeLost, const std::string& markerName) {
  TrackerState& s = State();
  s.markerName = markerName;
  if (frame.markerSeen) {
    // Stored before ChangeTo, so handlers of the change read this frame's pose.
    s.pose = frame.pose;
    s.missedFrames = 0;
    ChangeTo(IsFound(s.status) ? TrackingStatus::kTracked : TrackingStatus::kDetected);
    return;
  }
  if (!IsFound(s.status)) return;
  ++s.missedFrames;
  // With a limit of 2, a count of 2 still gives kExtendedTracked and 3 gives kNoPose.
  ChangeTo(s.missedFrames > missedFramesBeforeLost ? TrackingStatus::kNoPose : TrackingStatus::kExtendedTracked);
}

void ARTracker::ReportCameraOff() {
  State().missedFrames = 0;
  ChangeTo(TrackingStatus::kNoPose);
}

void ARTracker::Reset() { State() = TrackerState{}; }

}  // namespace brisko
