#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisko {

// A request path as the access log writes it: percent-decoded, so that an
// escaped number ("+94%20771%20234%20567") is seen as one, with the number
// masked. A path under one of `numberPrefixes` (a route whose tail is a
// number) logs its tail as the masked number alone ("77*****67"), whatever
// the tail held; elsewhere every run of seven or more digits (blanks and
// dashes between them allowed) keeps only its first two and last two
// digits. Blanks, control characters and non-ASCII bytes are written as
// %XX, so a line stays one line of fields.
[[nodiscard]] std::string LoggedPath(std::string_view path, const std::vector<std::string>& numberPrefixes);

}  // namespace brisko
