/*
 * Builds the storage back end that a connection string names. Open picks the connection factories
 * by prefix, runs the migrations, creates the reader pool and attaches the write queue last. The
 * migrations use a connection straight from the factory, because the gate belongs to a Database
 * that does not exist yet.
 */
#include "server/storage/Database.h"

#include <stdexcept>

#include "server/storage/Migrations.h"
#include "server/storage/PostgresConnection.h"
#include "server/storage/PrivateFiles.h"
#include "server/storage/SqliteConnection.h"

namespace brisko {

// The pool keeps a reference to mGate, so mGate must stay declared before mReaders.
Database::Database(SqlDialect dialect, const ConnectionPool::Factory& readerFactory)
    : mDialect(dialect), mReaders(mGate, readerFactory) {}

bool Database::Reachable() {
  try {
    // While the gate is backing off, a needed connect throws SqlError at once, so the answer is
    // false without a wait.
    return Read()->QueryInt("SELECT 1") == 1;
  } catch (const SqlError&) {
    return false;
  }
}

std::unique_ptr<Database> Database::Open(const std::string& url, const DatabaseOptions& options) {
  constexpr std::string_view kSqlite = "sqlite:";
  std::unique_ptr<Database> database;
  WriteQueue::Factory writerFactory;
  // SQLite keeps the single writer, and PostgreSQL keeps the zero gather window.
  int writers = 1;
  std::chrono::microseconds gatherWindow{0};
  if (url.starts_with(kSqlite)) {
    const std::string path = url.substr(kSqlite.size());
    if (path.empty()) throw std::invalid_argument("sqlite: needs a file path");
    MakePrivateDatabaseFile(path);
    gatherWindow = options.sqliteGatherWindow;
    writerFactory = [path] { return std::make_unique<SqliteConnection>(path, SqliteConnection::Role::Writer); };
    // The writer creates the file and the schema before any reader opens.
    RunMigrations(*writerFactory());
    // The constructor is private, so std::make_unique cannot be used here.
    database.reset(new Database(SqlDialect::Sqlite, [path] {
      return std::make_unique<SqliteConnection>(path, SqliteConnection::Role::Reader);
    }));
  } else if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
    writerFactory = [url] { return std::make_unique<PostgresConnection>(url); };
    RunMigrations(*writerFactory());
    // PostgreSQL has no reader or writer role here: one factory serves both.
    database.reset(new Database(SqlDialect::Postgres, writerFactory));
    writers = options.postgresWriters;
  } else {
    throw std::invalid_argument("the database must be sqlite:PATH or postgresql://...");
  }
  database->mWrites =
      std::make_unique<WriteQueue>(database->mGate, writerFactory, writers, options.maxBatch, gatherWindow);
  return database;
}

}  // namespace brisko
