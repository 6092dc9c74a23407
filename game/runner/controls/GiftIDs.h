#pragma once

namespace brisko {

// The kinds of gift the spin wheel gives; the AR game's wheel has the same.
enum class GiftIDs : int {
  DATA = 0,
  MAGNET = 1,
  SHIELD = 2,
  COINS = 3,
  BOOST = 4,
};

}  // namespace brisko
