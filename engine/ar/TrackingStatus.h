#pragma once

namespace brisko {

// How well the tracker sees the marker.
//   kDetected         first seen, after not being seen;
//   kTracked          seen again in the frames after;
//   kExtendedTracked  missed in a few frames: the last pose is kept;
//   kNoPose           lost (or the camera is off).
enum class TrackingStatus { kNoPose, kDetected, kTracked, kExtendedTracked };

// The statuses that count as "the marker is there".
[[nodiscard]] constexpr bool IsFound(TrackingStatus status) { return status != TrackingStatus::kNoPose; }

// "NO_POSE", "DETECTED", "TRACKED", "EXTENDED_TRACKED", for log lines.
[[nodiscard]] const char* ToText(TrackingStatus status);

}  // namespace brisko
