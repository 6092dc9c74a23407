/*
 * Draws every value from OpenSSL through Fill, which throws instead of leaving a buffer unfilled.
 * Digits and PINs are built on RandomBelow.
 */
#include "server/auth/SecureRandom.h"

#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace brisko {
namespace {

void Fill(unsigned char* out, std::size_t size) {
  if (RAND_bytes(out, static_cast<int>(size)) != 1) throw std::runtime_error("random generator failed");
}

}  // namespace

// The text is twice as long as the argument: 6 bytes give 12 hex digits.
std::string RandomHex(std::size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::vector<unsigned char> raw(bytes);
  Fill(raw.data(), raw.size());
  std::string hex;
  hex.reserve(bytes * 2);
  for (unsigned char b : raw) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0f];
  }
  return hex;
}

// For a bound of 10 the limit is 4294967290; the six values from there up are drawn again, as they
// would favour 0 to 5. A bound of 0 would divide by zero.
std::uint32_t RandomBelow(std::uint32_t bound) {
  // Rejection sampling keeps every value equally likely.
  const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % bound);
  std::uint32_t value = 0;
  do {
    Fill(reinterpret_cast<unsigned char*>(&value), sizeof value);
  } while (value >= limit);
  return value % bound;
}

std::string RandomDigits(std::size_t count) {
  std::string digits;
  digits.reserve(count);
  // Drawn digit by digit, so leading zeros are kept.
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + RandomBelow(10));
  return digits;
}

std::string RandomPin() { return RandomDigits(6); }

bool RandomChance(double chance) {
  if (chance <= 0) return false;
  if (chance >= 1) return true;
  std::uint64_t value = 0;
  Fill(reinterpret_cast<unsigned char*>(&value), sizeof value);
  // 53 random bits make a double in [0, 1).
  return static_cast<double>(value >> 11) * 0x1.0p-53 < chance;
}

}  // namespace brisko
