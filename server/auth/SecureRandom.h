#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// Random texts from the operating system's CSPRNG (OpenSSL RAND_bytes).
// Throws std::runtime_error if the generator fails.
[[nodiscard]] std::string RandomHex(std::size_t bytes);
// Six decimal digits, each value equally likely.
[[nodiscard]] std::string RandomPin();
// `count` decimal digits, each equally likely.
[[nodiscard]] std::string RandomDigits(std::size_t count);
// A number from 0 to `bound` - 1, each equally likely; `bound` above 0.
[[nodiscard]] std::uint32_t RandomBelow(std::uint32_t bound);
// True with the given chance (0 to 1).
[[nodiscard]] bool RandomChance(double chance);

}  // namespace brisko
