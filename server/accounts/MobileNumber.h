#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// A subscriber's number in its stored form: nine digits starting 77, 76 or
// 74. Accepted input is those nine digits with an optional "0" or "94" in
// front; anything else is not a number of this operator.
[[nodiscard]] std::optional<std::string> NormaliseMobile(std::string_view input);

// The international form the SMS gateway expects ("94" + nine digits).
[[nodiscard]] std::string InternationalMobile(std::string_view normalised);

}  // namespace brisko
