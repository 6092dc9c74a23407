/*
 * Runs SQL on one SQLite handle. Run has Prepare look the text up in a map of compiled statements,
 * binds the parameters by their "$N" names, steps through the rows and resets the statement for
 * its next use. Errors from preparing, binding or stepping go through Fail, which counts them and
 * throws SqlError; scripts go straight to SQLite and throw by themselves. The handle is opened
 * without SQLite's own mutex, so two threads must not use one connection at the same time.
 */
#include "server/storage/SqliteConnection.h"

#include "server/metrics/ServiceMetrics.h"

#include <sqlite3.h>

#include <charconv>
#include <mutex>

namespace brisko {
namespace {

// A view of the row the statement stands on, not a copy: it holds good during the callback, until
// the next step or reset.
class SqliteRow final : public SqlRow {
 public:
  explicit SqliteRow(sqlite3_stmt* stmt) : mStmt(stmt) {}
  bool IsNull(int column) const override { return sqlite3_column_type(mStmt, column) == SQLITE_NULL; }
  std::int64_t Int(int column) const override { return sqlite3_column_int64(mStmt, column); }
  // The text is fetched before its length, since the fetch may convert the value and change its
  // size. NULL reads as an empty string; IsNull tells the two apart.
  std::string Text(int column) const override {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column))) : std::string();
  }

 private:
  sqlite3_stmt* mStmt;
};

// Every server thread has its own connection; SQLite's global count of
// allocated memory would make them all take one lock for each allocation.
void ConfigureLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Role role) {
  // SQLite takes this setting only before it is initialised, which the first open does.
  ConfigureLibraryOnce();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &mDb, flags, nullptr);
  if (rc != SQLITE_OK) Fail("cannot open " + path, rc);
  // A lock held by another connection is waited for up to 10 seconds before the statement fails as
  // busy.
  sqlite3_busy_timeout(mDb, 10000);
  // Without extended codes a duplicate key would arrive as plain SQLITE_CONSTRAINT, and Fail could
  // not tell it from other constraints.
  sqlite3_extended_result_codes(mDb, 1);
  RunScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
  if (role == Role::Writer) {
    RunScript("PRAGMA synchronous=FULL;");
  } else {
    RunScript("PRAGMA query_only=ON;");
  }
}

SqliteConnection::~SqliteConnection() {
  // Statements go before the handle: sqlite3_close_v2 keeps a handle alive while any of them is
  // left.
  for (auto& [sql, statement] : mStatements) sqlite3_finalize(statement.stmt);
  sqlite3_close_v2(mDb);
}

void SqliteConnection::Fail(const std::string& context, int code) {
  const bool unique = code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
  std::string message = context + ": " + (mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(code));
  Metrics().database.Error(unique ? DatabaseError::UniqueViolation : DatabaseError::Other);
  throw SqlError(message, unique ? SqlFailure::UniqueViolation : SqlFailure::Other);
}

// The returned reference stays good while others are added, because an unordered_map does not move
// its elements. Each distinct text stays until the connection closes, so values belong in
// parameters, not in the SQL.
SqliteConnection::Statement& SqliteConnection::Prepare(std::string_view sql) {
  auto it = mStatements.find(std::string(sql));
  if (it != mStatements.end()) return it->second;
  Statement statement;
  int rc = sqlite3_prepare_v3(mDb, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement.stmt,
                              nullptr);
  if (rc != SQLITE_OK) Fail("prepare", rc);
  // Placeholders are "$N"; SQLite numbers them by first appearance.
  const int count = sqlite3_bind_parameter_count(statement.stmt);
  for (int i = 1; i <= count; ++i) {
    const char* name = sqlite3_bind_parameter_name(statement.stmt, i);
    int position = 0;
    if (name == nullptr || name[0] != '$' ||
        std::from_chars(name + 1, name + std::char_traits<char>::length(name), position).ec != std::errc{} ||
        position < 1) {
      // Not in the map yet, so the destructor would not find it.
      sqlite3_finalize(statement.stmt);
      throw SqlError("placeholders must be $N", SqlFailure::Other);
    }
    // For "$2, $1, $2" SQLite counts two parameters, $2 first, so this becomes {1, 0}: bind index
    // 1 takes params[1], index 2 takes params[0].
    statement.parameterOf.push_back(position - 1);
  }
  return mStatements.emplace(std::string(sql), statement).first->second;
}

std::int64_t SqliteConnection::Run(std::string_view sql, const SqlParams& params, const RowCallback& onRow) {
  Statement& statement = Prepare(sql);
  sqlite3_stmt* stmt = statement.stmt;
  // Resets on every way out, a throwing callback included. A statement left between rows would
  // keep its read transaction open, and its bindings would point at texts the caller has freed.
  struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
  } reset{stmt};
  for (std::size_t i = 0; i < statement.parameterOf.size(); ++i) {
    const auto position = static_cast<std::size_t>(statement.parameterOf[i]);
    if (position >= params.size()) throw SqlError("missing parameter", SqlFailure::Other);
    const SqlValue& value = params[position];
    const int index = static_cast<int>(i) + 1;
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
      rc = sqlite3_bind_null(stmt, index);
    } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
      rc = sqlite3_bind_int64(stmt, index, *number);
    } else {
      const std::string& text = std::get<std::string>(value);
      // SQLITE_STATIC means SQLite keeps the pointer without copying; params outlives the steps,
      // and Reset drops the binding.
      rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (rc != SQLITE_OK) Fail("bind", rc);
  }
  SqliteRow row(stmt);
  for (;;) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      // The callback must not run the same SQL text on this connection: it would get this very
      // statement, halfway through its rows.
      if (onRow) onRow(row);
      continue;
    }
    if (rc == SQLITE_DONE) break;
    Fail("step", rc);
  }
  // Counts the rows of the latest INSERT, UPDATE or DELETE; a SELECT leaves the earlier number
  // standing.
  return sqlite3_changes64(mDb);
}

void SqliteConnection::RunScript(std::string_view script) {
  std::string text(script);
  char* error = nullptr;
  int rc = sqlite3_exec(mDb, text.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw SqlError("script: " + message, SqlFailure::Other);
  }
}

// IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and not
// after the transaction has read.
void SqliteConnection::Begin() { Run("BEGIN IMMEDIATE"); }
void SqliteConnection::Commit() { Run("COMMIT"); }
// SQLite ends the transaction itself on some errors, and a failed BEGIN opens none; autocommit is
// then on and there is nothing to roll back.
void SqliteConnection::Rollback() noexcept {
  if (!sqlite3_get_autocommit(mDb)) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace brisko
