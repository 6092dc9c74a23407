#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/storage/ConnectionGate.h"
#include "server/storage/ConnectionPool.h"
#include "server/storage/WriteQueue.h"

namespace brisko {

struct DatabaseOptions {
  std::size_t maxBatch = 256;  // jobs per group commit
  int postgresWriters = 16;    // PostgreSQL commits in parallel as well
  // How long an SQLite batch's first job may wait for others to share its
  // commit (see WriteQueue). SQLite's commit is this process's own work
  // (the log's writes and flush), so fewer commits are CPU saved: 1 ms
  // took a fifth off a play's CPU at 2,000 ends a second, for an answer
  // some 1-3 ms later. A PostgreSQL commit is a round trip, and its
  // writers commit side by side: no window.
  std::chrono::microseconds sqliteGatherWindow{1000};
};

// The storage back end named by a connection string: "sqlite:PATH" or
// "postgresql://...". Reads borrow a pooled connection; writes go through
// the group-committing write queue; both open their connections through
// one gate, and open new ones when the database closed theirs. Migrations
// run when it opens.
class Database {
 public:
  // Throws SqlError (or std::invalid_argument for a bad connection string).
  static std::unique_ptr<Database> Open(const std::string& url, const DatabaseOptions& options = {});

  [[nodiscard]] ConnectionPool::Lease Read() { return mReaders.Borrow(); }
  [[nodiscard]] WriteQueue& Writes() { return *mWrites; }
  [[nodiscard]] SqlDialect Dialect() const noexcept { return mDialect; }
  // Reconnects and connection failures so far.
  [[nodiscard]] const DatabaseCounters& Counters() const noexcept { return mGate.Counters(); }
  // Whether the database answers a trivial read now.
  [[nodiscard]] bool Reachable();

 private:
  Database(SqlDialect dialect, const ConnectionPool::Factory& readerFactory);

  SqlDialect mDialect;
  ConnectionGate mGate;
  ConnectionPool mReaders;
  std::unique_ptr<WriteQueue> mWrites;
};

}  // namespace brisko
