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

// A statement failed. `uniqueViolation` tells a broken unique constraint
// (a taken nickname, say) from every other failure.
class SqlError : public std::runtime_error {
 public:
  SqlError(const std::string& what, bool uniqueViolation)
      : std::runtime_error(what), mUniqueViolation(uniqueViolation) {}
  [[nodiscard]] bool uniqueViolation() const noexcept { return mUniqueViolation; }

 private:
  bool mUniqueViolation;
};

}  // namespace brisko
