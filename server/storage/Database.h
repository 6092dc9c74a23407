#pragma once

#include <memory>
#include <string>

#include "server/storage/ConnectionPool.h"
#include "server/storage/WriteQueue.h"

namespace brisko {

struct DatabaseOptions {
  std::size_t maxBatch = 256;  // jobs per group commit
  int postgresWriters = 16;    // PostgreSQL commits in parallel as well
};

// The storage back end named by a connection string: "sqlite:PATH" or
// "postgresql://...". Reads borrow a pooled connection; writes go through
// the group-committing write queue. Migrations run when it opens.
class Database {
 public:
  // Throws SqlError (or std::invalid_argument for a bad connection string).
  static std::unique_ptr<Database> Open(const std::string& url, const DatabaseOptions& options = {});

  [[nodiscard]] ConnectionPool::Lease Read() { return mReaders.Borrow(); }
  [[nodiscard]] WriteQueue& Writes() { return *mWrites; }
  [[nodiscard]] SqlDialect Dialect() const noexcept { return mDialect; }

 private:
  Database(SqlDialect dialect, const ConnectionPool::Factory& readerFactory);

  SqlDialect mDialect;
  ConnectionPool mReaders;
  std::unique_ptr<WriteQueue> mWrites;
};

}  // namespace brisko
