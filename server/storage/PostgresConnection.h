#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "server/storage/Connection.h"

struct pg_conn;
struct pg_result;

namespace brisko {

// A libpq connection. Statements are prepared once per connection; values
// travel as text parameters, never inside the SQL. `BEGIN` is sent with
// the transaction's first statement, in one round trip.
class PostgresConnection final : public Connection {
 public:
  explicit PostgresConnection(const std::string& url);
  ~PostgresConnection() override;
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  std::int64_t Run(std::string_view sql, const SqlParams& params, const RowCallback& onRow) override;
  using Connection::Run;
  void RunScript(std::string_view script) override;
  void Begin() override;
  void Commit() override;
  void Rollback() noexcept override;
  [[nodiscard]] SqlDialect Dialect() const noexcept override { return SqlDialect::Postgres; }
  [[nodiscard]] bool Alive() noexcept override;

 private:
  const std::string& Prepare(std::string_view sql);
  // The statement's result, after the `BEGIN` held back for it.
  pg_result* BeginAndExec(const std::string& name, const std::vector<const char*>& values);
  void SendPendingBegin();
  // Throws the SqlError of a failed result (null: the send failed), marking
  // the connection broken when it was lost; `commitSent` when the result
  // is a COMMIT's.
  void Check(pg_result* result, const char* context, bool commitSent = false);

  pg_conn* mConn = nullptr;
  std::unordered_map<std::string, std::string> mStatementNames;
  bool mInTransaction = false;
  bool mBeginPending = false;
  bool mBroken = false;
};

}  // namespace brisko
