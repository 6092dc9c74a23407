#pragma once

namespace brisko {

// The marker status line's states.
enum class AR_STATUS : int { MARKER_NOT_FOUND = 0 };

// The AR scene's gift kinds; the same members and values as the runner
// wheel's GiftIDs. The AR wheel uses DATA (0), and the ID_Gift values 2
// (nothing) and 3 (five bombs).
enum class AR_GiftIDs : int { DATA = 0, MAGNET = 1, SHIELD = 2, COINS = 3, BOOST = 4 };

}  // namespace brisko
