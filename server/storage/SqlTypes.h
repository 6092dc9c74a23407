#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace brisko {

// A bound parameter: SQL NULL, an integer or a text. Statements use $1, $2,
// ... placeholders, which both back ends accept.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;

// One row of a result, read in place.
class SqlRow {
 public:
  virtual ~SqlRow() = default;
  [[nodiscard]] virtual bool IsNull(int column) const = 0;
  [[nodiscard]] virtual std::int64_t Int(int column) const = 0;
  [[nodiscard]] virtual std::string Text(int column) const = 0;
};

using RowCallback = std::function<void(const SqlRow&)>;

// What kind of failure a statement met, where a caller acts on it.
enum class SqlFailure {
  Other,
  UniqueViolation,  // a broken unique constraint (a taken nickname, say)
  Conflict,         // lost a deadlock or a serialisation conflict: may be run again
  // The connection broke before COMMIT was sent: the transaction is gone
  // and nothing of it committed, so it may be run again on a new one.
  ConnectionLost,
  // The connection broke after COMMIT was sent: it may or may not have
  // committed, so running it again could do it twice.
  CommitUnknown,
};

// A statement failed.
class SqlError : public std::runtime_error {
 public:
  SqlError(const std::string& what, SqlFailure failure) : std::runtime_error(what), mFailure(failure) {}
  [[nodiscard]] bool uniqueViolation() const noexcept { return mFailure == SqlFailure::UniqueViolation; }
  [[nodiscard]] bool conflict() const noexcept { return mFailure == SqlFailure::Conflict; }
  [[nodiscard]] bool connectionLost() const noexcept { return mFailure == SqlFailure::ConnectionLost; }
  [[nodiscard]] bool commitUnknown() const noexcept { return mFailure == SqlFailure::CommitUnknown; }

 private:
  SqlFailure mFailure;
};

}  // namespace brisko
