#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/FormEncoding.h"
#include "server/http/HttpTypes.h"

namespace brisko {

// The form of a POST. A body that is not a URL-encoded form (or is sent
// with another content type) is refused with 400 before any route logic.
class RequestForm {
 public:
  // Nothing when the body is not a form; `error` then holds the reply.
  static std::optional<RequestForm> Parse(const HttpRequest& request, HttpReply& error);

  // How often a field was sent.
  [[nodiscard]] int Count(std::string_view name) const;
  // The value of a field sent exactly once with a non-empty value.
  [[nodiscard]] std::optional<std::string> Single(std::string_view name) const;

 private:
  explicit RequestForm(Form fields) : mFields(std::move(fields)) {}
  Form mFields;
};

// A score or count: decimal digits only, at most 2^31 - 1.
[[nodiscard]] std::optional<std::int64_t> ParseCount(std::string_view text);

}  // namespace brisko
