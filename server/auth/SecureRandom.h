#pragma once

#include <string>

namespace brisko {

// Random texts from the operating system's CSPRNG (OpenSSL RAND_bytes).
// Throws std::runtime_error if the generator fails.
[[nodiscard]] std::string RandomHex(std::size_t bytes);
// Six decimal digits, each value equally likely.
[[nodiscard]] std::string RandomPin();

}  // namespace brisko
