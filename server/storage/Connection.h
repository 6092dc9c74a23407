#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/storage/SqlTypes.h"

namespace brisko {

enum class SqlDialect { Sqlite, Postgres };

// One connection to the database, used by one thread at a time. Prepared
// statements are cached per connection, keyed by their text.
class Connection {
 public:
  virtual ~Connection() = default;

  // Runs one statement; calls `onRow` for each result row. Returns the
  // number of rows changed. Throws SqlError.
  virtual std::int64_t Run(std::string_view sql, const SqlParams& params, const RowCallback& onRow) = 0;
  // Runs several statements without parameters (migrations).
  virtual void RunScript(std::string_view script) = 0;

  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;
  [[nodiscard]] virtual SqlDialect Dialect() const noexcept = 0;
  // Whether the connection still reaches the database; one the server
  // closed (a restart, an ended backend) shows at once, without a round trip.
  [[nodiscard]] virtual bool Alive() noexcept { return true; }

  std::int64_t Run(std::string_view sql, const SqlParams& params = {}) { return Run(sql, params, {}); }
  // The integer in the first column of the first row, if there is a row.
  std::optional<std::int64_t> QueryInt(std::string_view sql, const SqlParams& params = {});

  // Which of the write queue's writers this connection is (0 elsewhere):
  // a row split into one per writer lets parallel writers never wait for
  // each other's commit.
  [[nodiscard]] int WriterSlot() const noexcept { return mWriterSlot; }
  void SetWriterSlot(int slot) noexcept { mWriterSlot = slot; }

 private:
  int mWriterSlot = 0;
};

}  // namespace brisko
