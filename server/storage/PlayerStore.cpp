/*
 * Reads players and their numbered changes, and writes a change number for each row reported as
 * changed. NoteReturnedRow joins the two: it runs the caller's statement, then notes the row that
 * came back on the same connection, so both belong to one transaction.
 */
#include "server/storage/PlayerStore.h"

#include "server/storage/Clock.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {

std::int64_t PlayerStore::LastChange() { return mDatabase.Read()->QueryInt(queries::players::kLastChange).value_or(0); }

void PlayerStore::ForEachPlayer(const std::function<void(const PlayerRecord&)>& visit) {
  constexpr std::int64_t kPage = 20000;
  std::string after;
  // Pages by the last id seen, and a page that is not full ends the loop: with exactly 20000
  // players a second, empty read is needed.
  for (std::int64_t read = kPage; read == kPage;) {
    read = 0;
    mDatabase.Read()->Run(queries::players::kPlayersAfter, {after, kPage}, [&](const SqlRow& row) {
      const PlayerRecord player = ReadPlayer(row);
      after = player.id;
      ++read;
      visit(player);
    });
  }
}

std::optional<PlayerRecord> PlayerStore::FindPlayer(const std::string& id) {
  return QueryOne(*mDatabase.Read(), queries::players::kPlayerById, {id},
                  [](const SqlRow& row) { return ReadPlayer(row); });
}

std::vector<PlayerChange> PlayerStore::ChangesAfter(std::int64_t seq) {
  std::vector<PlayerChange> changes;
  mDatabase.Read()->Run(queries::players::kChangesAfter, {seq}, [&](const SqlRow& row) {
    changes.push_back({row.Int(0), ReadPlayer(row, 1)});
  });
  return changes;
}

std::int64_t PlayerStore::NoteChange(Connection& c, const std::string& userId) {
  return c.QueryInt(queries::players::kNoteChange, {userId, NowMicros()}).value_or(0);
}

std::optional<PlayerChange> PlayerStore::NoteReturnedRow(Connection& c, std::string_view sql, const SqlParams& params) {
  std::optional<PlayerChange> change;
  c.Run(sql, params, [&](const SqlRow& row) { change = PlayerChange{0, ReadPlayer(row)}; });
  // The 0 set above holds only until here. A statement that returned no row notes no change and
  // gives nothing back.
  if (change) change->seq = NoteChange(c, change->player.id);
  return change;
}

void PlayerStore::ForgetChangesBefore(Connection& c, std::int64_t time) {
  c.Run(queries::players::kForgetChanges, {time});
}

}  // namespace brisko
