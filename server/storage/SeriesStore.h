#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/storage/Database.h"

namespace brisko {

// What happened in each of a run of equal time buckets, read from the
// tables' own timestamps (so every node's, and across restarts).
struct SeriesBucket {
  std::int64_t plays = 0;
  std::int64_t players = 0;  // who played at least once
  std::int64_t newPlayers = 0;
  std::map<std::string, std::int64_t> revives;  // by ledger entry: coin_revive, data_pack ...
  std::int64_t dataMb = 0;                      // data gifted
  std::int64_t prizesPaid = 0;
  std::int64_t prizeCents = 0;
};

class SeriesStore {
 public:
  explicit SeriesStore(Database& database) : mDatabase(database) {}

  // `count` buckets of `lengthMicros` from `start` on.
  [[nodiscard]] std::vector<SeriesBucket> Buckets(std::int64_t start, std::int64_t lengthMicros, int count);

 private:
  Database& mDatabase;
};

}  // namespace brisko
