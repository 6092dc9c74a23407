#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// The players as the in-memory board keeps them, and the numbered changes
// of their rows (`player_changes`) by which every node follows the others.
class PlayerStore {
 public:
  explicit PlayerStore(Database& database) : mDatabase(database) {}

  // The number of the newest change so far; 0 without any.
  [[nodiscard]] std::int64_t LastChange();
  void ForEachPlayer(const std::function<void(const PlayerRecord&)>& visit);
  [[nodiscard]] std::optional<PlayerRecord> FindPlayer(const std::string& id);
  // Changes numbered above `seq`, in order, each with the row as it is now.
  [[nodiscard]] std::vector<PlayerChange> ChangesAfter(std::int64_t seq);

  // --- writes: in the transaction that changed the row
  // Records that the player's row changed; the number of the change.
  static std::int64_t NoteChange(Connection& c, const std::string& userId);
  // The row a statement returned (with RETURNING), noted as changed.
  static std::optional<PlayerChange> NoteReturnedRow(Connection& c, std::string_view sql, const SqlParams& params);
  static void ForgetChangesBefore(Connection& c, std::int64_t time);

 private:
  Database& mDatabase;
};

}  // namespace brisko
