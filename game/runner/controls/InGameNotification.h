#pragma once

namespace brisko {

// The short messages the runner scene shows over the track.
enum class InGameNotification : int { GoalCompleted = 0, NoGifts = 1 };

}  // namespace brisko
