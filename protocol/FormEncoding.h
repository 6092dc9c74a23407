#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// A URL-encoded form ("application/x-www-form-urlencoded"), fields in order.
struct FormField {
  std::string name;
  std::string value;
};
using Form = std::vector<FormField>;

// Encodes the fields in their order; integers are sent as decimal text.
[[nodiscard]] std::string EncodeForm(const Form& form);

// Decodes a form body. Nothing (std::nullopt) when the body is not a form: a
// piece without "=", an empty field name or a broken %-escape. An empty body
// is an empty form.
[[nodiscard]] std::optional<Form> ParseForm(std::string_view body);

// Percent-decoding of one piece ("+" is a blank); nothing when malformed.
[[nodiscard]] std::optional<std::string> UrlDecode(std::string_view text);
[[nodiscard]] std::string UrlEncode(std::string_view text);
// Percent-decoding of a path segment, where "+" is itself.
[[nodiscard]] std::optional<std::string> PathSegmentDecode(std::string_view text);

}  // namespace brisko
