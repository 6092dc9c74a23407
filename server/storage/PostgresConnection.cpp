#include "server/storage/PostgresConnection.h"

#include "server/metrics/ServiceMetrics.h"

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace brisko {
namespace {

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

class PostgresRow final : public SqlRow {
 public:
  PostgresRow(PGresult* result, int row) : mResult(result), mRow(row) {}
  bool IsNull(int column) const override { return PQgetisnull(mResult, mRow, column) != 0; }
  std::int64_t Int(int column) const override {
    const char* text = PQgetvalue(mResult, mRow, column);
    std::int64_t value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
  }
  std::string Text(int column) const override {
    return std::string(PQgetvalue(mResult, mRow, column), static_cast<std::size_t>(PQgetlength(mResult, mRow, column)));
  }

 private:
  PGresult* mResult;
  int mRow;
};

DatabaseError DatabaseErrorOf(SqlFailure failure) {
  switch (failure) {
    case SqlFailure::Conflict: return DatabaseError::Conflict;
    case SqlFailure::UniqueViolation: return DatabaseError::UniqueViolation;
    case SqlFailure::ConnectionLost:
    case SqlFailure::CommitUnknown: return DatabaseError::ConnectionLost;
    default: return DatabaseError::Other;
  }
}

// Whether a failed statement lost its connection: libpq saw it close, or
// the server said it is ending this backend (class 08, an administrator's
// or a shutdown's end, a crash's restart).
bool LostConnection(PGconn* conn, const char* state) {
  if (PQstatus(conn) == CONNECTION_BAD) return true;
  if (state == nullptr) return false;
  return std::strncmp(state, "08", 2) == 0 || std::strcmp(state, "57P01") == 0 || std::strcmp(state, "57P02") == 0 ||
         std::strcmp(state, "57P03") == 0;
}

// The server's notices and warnings go to the log, not to standard error.
// An ended backend's last words arrive as one when its connection is
// idle; the gate reports the loss itself.
void LogNotice(void*, const char* message) {
  std::string_view text(message);
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (text.starts_with("FATAL")) {
    LogDebug("PostgreSQL: {}", text);
  } else {
    LogWarn("PostgreSQL: {}", text);
  }
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) {
  // A server that does not answer at all (a host gone from the network)
  // fails a connect after this long, not after the system's TCP time-out;
  // a connect_timeout in the URL comes later and wins.
  const char* const keywords[] = {"connect_timeout", "dbname", nullptr};
  const char* const values[] = {"5", url.c_str(), nullptr};
  mConn = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(mConn) != CONNECTION_OK) {
    std::string message = PQerrorMessage(mConn);
    PQfinish(mConn);
    mConn = nullptr;
    throw SqlError("cannot connect to PostgreSQL: " + message, SqlFailure::ConnectionLost);
  }
  PQsetNoticeProcessor(mConn, LogNotice, nullptr);
  // Every statement of the service finds its rows by a key. A plan cached
  // while a table was small (a new database) would scan it whole, and go
  // on doing so as it grows, until something made the statement replan.
  RunScript("SET client_min_messages = warning; SET enable_seqscan = off");
}

PostgresConnection::~PostgresConnection() {
  if (mConn) PQfinish(mConn);
}

void PostgresConnection::Check(PGresult* result, const char* context, bool commitSent) {
  const ExecStatusType status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  SqlFailure failure = SqlFailure::Other;
  if (state != nullptr && std::strcmp(state, "23505") == 0) failure = SqlFailure::UniqueViolation;
  // Deadlock detected, serialisation failure.
  if (state != nullptr && (std::strcmp(state, "40P01") == 0 || std::strcmp(state, "40001") == 0)) {
    failure = SqlFailure::Conflict;
  }
  std::string what = context;
  if (mBroken || LostConnection(mConn, state)) {
    mBroken = true;
    failure = commitSent ? SqlFailure::CommitUnknown : SqlFailure::ConnectionLost;
    if (commitSent) what += " (the connection was lost after COMMIT was sent: it may have committed)";
  }
  // A result read from a pipeline keeps its own message.
  const char* message = result ? PQresultErrorMessage(result) : "";
  if (message == nullptr || *message == '\0') message = PQerrorMessage(mConn);
  Metrics().database.Error(DatabaseErrorOf(failure));
  throw SqlError(what + ": " + message, failure);
}

bool PostgresConnection::Alive() noexcept {
  if (mBroken || mConn == nullptr || PQstatus(mConn) != CONNECTION_OK) return false;
  // An idle connection is sent nothing but the server's goodbye (an ended
  // backend's error, then the close) or a rare setting's change: reading
  // what arrived shows a close. The goodbye and the close may come in two
  // reads.
  for (int read = 0; read < 3; ++read) {
    pollfd socket{PQsocket(mConn), POLLIN, 0};
    if (poll(&socket, 1, 0) <= 0 || PQconsumeInput(mConn) == 0) break;
  }
  if (PQstatus(mConn) != CONNECTION_OK) mBroken = true;
  return !mBroken;
}

const std::string& PostgresConnection::Prepare(std::string_view sql) {
  auto it = mStatementNames.find(std::string(sql));
  if (it != mStatementNames.end()) return it->second;
  std::string name = "s" + std::to_string(mStatementNames.size());
  Result result(PQprepare(mConn, name.c_str(), std::string(sql).c_str(), 0, nullptr));
  Check(result.get(), "prepare");
  return mStatementNames.emplace(std::string(sql), std::move(name)).first->second;
}

std::int64_t PostgresConnection::Run(std::string_view sql, const SqlParams& params, const RowCallback& onRow) {
  const std::string& name = Prepare(sql);
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size(), nullptr);
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
      texts[i] = std::to_string(*number);
      values[i] = texts[i].c_str();
    } else if (const auto* text = std::get_if<std::string>(&params[i])) {
      values[i] = text->c_str();
    }
  }
  Result result(mBeginPending ? BeginAndExec(name, values)
                              : PQexecPrepared(mConn, name.c_str(), static_cast<int>(values.size()), values.data(),
                                               nullptr, nullptr, 0));
  Check(result.get(), "statement");
  if (onRow) {
    const int rows = PQntuples(result.get());
    for (int r = 0; r < rows; ++r) onRow(PostgresRow(result.get(), r));
  }
  const char* changed = PQcmdTuples(result.get());
  std::int64_t count = 0;
  std::from_chars(changed, changed + std::strlen(changed), count);
  return count;
}

PGresult* PostgresConnection::BeginAndExec(const std::string& name, const std::vector<const char*>& values) {
  if (PQenterPipelineMode(mConn) != 1) {
    SendPendingBegin();
    return PQexecPrepared(mConn, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0);
  }
  mBeginPending = false;
  const bool sent = PQsendQueryParams(mConn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
                    PQsendQueryPrepared(mConn, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                        nullptr, 0) == 1 &&
                    PQpipelineSync(mConn) == 1;
  // Each query's result ends with a null; the sync's result closes the pipeline.
  Result begin;
  Result statement;
  if (sent) {
    begin.reset(PQgetResult(mConn));
    PQclear(PQgetResult(mConn));
    statement.reset(PQgetResult(mConn));
    PQclear(PQgetResult(mConn));
    PQclear(PQgetResult(mConn));
  }
  // A connection lost halfway leaves results that never come: it cannot go
  // on, and nothing of its transaction committed.
  if (PQexitPipelineMode(mConn) != 1 || !sent) mBroken = true;
  Check(begin.get(), "begin");
  return statement.release();
}

void PostgresConnection::SendPendingBegin() {
  if (!mBeginPending) return;
  mBeginPending = false;
  Result result(PQexec(mConn, "BEGIN"));
  Check(result.get(), "begin");
}

void PostgresConnection::RunScript(std::string_view script) {
  SendPendingBegin();
  Result result(PQexec(mConn, std::string(script).c_str()));
  Check(result.get(), "script");
}

void PostgresConnection::Begin() {
  mBeginPending = true;
  mInTransaction = true;
}

void PostgresConnection::Commit() {
  mInTransaction = false;
  if (mBeginPending) {
    mBeginPending = false;  // nothing was run
    return;
  }
  // Only a COMMIT that never left makes a lost connection certain to have
  // committed nothing; once sent, its lost reply leaves the outcome unknown.
  if (mBroken || PQsendQuery(mConn, "COMMIT") != 1) {
    mBroken = true;
    throw SqlError(std::string("commit: ") + PQerrorMessage(mConn), SqlFailure::ConnectionLost);
  }
  Result last;
  while (PGresult* next = PQgetResult(mConn)) last.reset(next);
  Check(last.get(), "commit", true);
}

void PostgresConnection::Rollback() noexcept {
  if (mBeginPending) {
    mBeginPending = false;  // never sent
    mInTransaction = false;
    return;
  }
  if (!mInTransaction && PQtransactionStatus(mConn) == PQTRANS_IDLE) return;
  mInTransaction = false;
  if (mBroken) return;  // the server ended the transaction with the connection
  PQclear(PQexec(mConn, "ROLLBACK"));
}

}  // namespace brisko
