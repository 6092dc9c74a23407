/*
 * Turns a POST body into a list of form fields and reads counts and single values out of it. On
 * failure Parse fills the caller's reply and returns nothing, so the lookups work on fields that
 * did parse.
 */
#include "server/routes/RequestForm.h"

#include <limits>

#include "server/http/Router.h"
#include "server/request/RequestHead.h"

namespace brisko {

std::optional<RequestForm> RequestForm::Parse(const HttpRequest& request, HttpReply& error) {
  // An empty body needs no content type.
  if (!request.body.empty()) {
    if (!IsFormContentType(request.contentType)) {
      error = ErrorReply(400, "the body must be a URL-encoded form");
      return std::nullopt;
    }
  }
  auto fields = ParseForm(request.body);
  if (!fields) {
    error = ErrorReply(400, "the body is not a valid form");
    return std::nullopt;
  }
  return RequestForm(std::move(*fields));
}

int RequestForm::Count(std::string_view name) const {
  int count = 0;
  for (const FormField& field : mFields) count += field.name == name ? 1 : 0;
  return count;
}

std::optional<std::string> RequestForm::Single(std::string_view name) const {
  const FormField* found = nullptr;
  for (const FormField& field : mFields) {
    if (field.name != name) continue;
    // A second field of the same name makes the value ambiguous, so neither is used.
    if (found != nullptr) return std::nullopt;
    found = &field;
  }
  if (found == nullptr || found->value.empty()) return std::nullopt;
  return found->value;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
  // Ten digits reach 9,999,999,999 at most, which fits in 64 bits, so the sum cannot overflow
  // before the 32-bit limit is checked.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return value;
}

}  // namespace brisko
