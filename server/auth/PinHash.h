#pragma once

#include <string>
#include <string_view>

namespace brisko {

// What the service stores instead of a PIN: HMAC-SHA256 under the service's
// PIN key of the number and the PIN, as hex. A copied database alone does
// not give the PINs away.
[[nodiscard]] std::string HashPin(std::string_view pinKey, std::string_view mobile, std::string_view pin);

// What the service stores instead of a scratch card's PIN: HMAC-SHA256 under
// the card key, as hex. Card PINs are looked up by it, so it is keyed, not
// salted; without the key a copied database does not give them away.
[[nodiscard]] std::string HashCardPin(std::string_view cardKey, std::string_view pin);

}  // namespace brisko
