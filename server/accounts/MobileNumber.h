#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// A subscriber's number in its stored form: nine digits starting 77, 76 or
// 74. Accepted input is those nine digits with an optional "0", "94" or
// "+94" in front, blanks anywhere (as a player may type them); anything else
// is not a number of this operator.
[[nodiscard]] std::optional<std::string> NormaliseMobile(std::string_view input);

// The international form the SMS gateway expects ("94" + nine digits).
[[nodiscard]] std::string InternationalMobile(std::string_view normalised);

// A number as others may see it, on a board or in a log: the first two and
// the last two characters, the rest as "*" ("77*****52").
[[nodiscard]] std::string MaskedMobile(std::string_view number);

}  // namespace brisko
