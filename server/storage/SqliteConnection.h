#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/storage/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brisko {

// A connection to an SQLite file in WAL mode. The writing connection commits
// with synchronous=FULL, so a commit that returned is on disk; readers see
// the last commit and never wait for the writer.
class SqliteConnection final : public Connection {
 public:
  enum class Role { Writer, Reader };
  SqliteConnection(const std::string& path, Role role);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  std::int64_t Run(std::string_view sql, const SqlParams& params, const RowCallback& onRow) override;
  using Connection::Run;
  void RunScript(std::string_view script) override;
  void Begin() override;
  void Commit() override;
  void Rollback() noexcept override;
  [[nodiscard]] SqlDialect Dialect() const noexcept override { return SqlDialect::Sqlite; }

 private:
  struct Statement {
    sqlite3_stmt* stmt = nullptr;
    std::vector<int> parameterOf;  // bind index - 1 -> position in SqlParams
  };
  Statement& Prepare(std::string_view sql);
  [[noreturn]] void Fail(const std::string& context, int code);

  sqlite3* mDb = nullptr;
  std::unordered_map<std::string, Statement> mStatements;
};

}  // namespace brisko
