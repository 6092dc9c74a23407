#pragma once

#include <string>
#include <string_view>

namespace brisko {

// What the service stores instead of a PIN: HMAC-SHA256 under the service's
// PIN key of the number and the PIN, as hex. A copied database alone does
// not give the PINs away.
[[nodiscard]] std::string HashPin(std::string_view pinKey, std::string_view mobile, std::string_view pin);

}  // namespace brisko
