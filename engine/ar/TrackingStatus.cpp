/*
 * Maps a status to a static string, which the caller must not free; a value outside the enum gives
 * "?".
 */
#include "engine/ar/TrackingStatus.h"

namespace brisko {

const char* ToText(TrackingStatus status) {
  switch (status) {
    case TrackingStatus::kNoPose: return "NO_POSE";
    case TrackingStatus::kDetected: return "DETECTED";
    case TrackingStatus::kTracked: return "TRACKED";
    case TrackingStatus::kExtendedTracked: return "EXTENDED_TRACKED";
  }
  return "?";
}

}  // namespace brisko
