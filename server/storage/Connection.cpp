/*
 * Reads one integer from a query, skipping null values and ignoring rows after the first match.
 */
#include "server/storage/Connection.h"

namespace brisko {

std::optional<std::int64_t> Connection::QueryInt(std::string_view sql, const SqlParams& params) {
  std::optional<std::int64_t> value;
  Run(sql, params, [&](const SqlRow& row) {
    if (!value && !row.IsNull(0)) value = row.Int(0);
  });
  return value;
}

}  // namespace brisko
