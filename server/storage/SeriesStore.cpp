/*
 * Builds a series of time buckets from four queries that run in turn on one borrowed connection
 * with the same range parameters. Each query fills its own fields of the shared vector, so a
 * bucket no row refers to keeps its zeros.
 */
#include "server/storage/SeriesStore.h"

#include "server/storage/Queries.h"

namespace brisko {
namespace {

namespace q = queries::series;

bool IsRevive(const std::string& entry) {
  return entry == "coin_revive" || entry == "draw_point_revive" || entry == "data_pack" || entry == "scratch_card";
}

}  // namespace

std::vector<SeriesBucket> SeriesStore::Buckets(std::int64_t start, std::int64_t length, int count) {
  std::vector<SeriesBucket> buckets(static_cast<std::size_t>(count));
  const std::int64_t end = start + length * count;
  const SqlParams range{start, length, end};
  // Column 0 is the bucket's index; a row outside the series gives null and is skipped. With
  // `count` 24, index 23 is kept and 24 dropped.
  const auto at = [&](const SqlRow& row) -> SeriesBucket* {
    const std::int64_t index = row.Int(0);
    return index >= 0 && index < count ? &buckets[static_cast<std::size_t>(index)] : nullptr;
  };
  auto connection = mDatabase.Read();
  connection->Run(q::kPlaysByBucket, range, [&](const SqlRow& row) {
    if (SeriesBucket* b = at(row)) {
      b->plays = row.Int(1);
      b->players = row.Int(2);
    }
  });
  connection->Run(q::kNewPlayersByBucket, range, [&](const SqlRow& row) {
    if (SeriesBucket* b = at(row)) b->newPlayers = row.Int(1);
  });
  connection->Run(q::kLedgerByBucket, range, [&](const SqlRow& row) {
    SeriesBucket* b = at(row);
    if (b == nullptr) return;
    const std::string entry = row.Text(1);
    if (IsRevive(entry)) b->revives[entry] += row.Int(2);
    if (entry == "prize_paid" || entry == "prize_manual") {
      // Added, not assigned: `prize_paid` and `prize_manual` rows of one bucket share these
      // totals. A NULL amount counts as 0.
      b->prizesPaid += row.Int(2);
      b->prizeCents += row.IsNull(3) ? 0 : row.Int(3);
    }
  });
  connection->Run(q::kDataByBucket, range, [&](const SqlRow& row) {
    if (SeriesBucket* b = at(row)) b->dataMb = row.IsNull(1) ? 0 : row.Int(1);
  });
  return buckets;
}

}  // namespace brisko
