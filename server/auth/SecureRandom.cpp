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

std::string RandomPin() {
  // Rejection sampling keeps every PIN equally likely.
  constexpr std::uint32_t kRange = 1000000;
  constexpr std::uint32_t kLimit = UINT32_MAX - (UINT32_MAX % kRange);
  std::uint32_t value = 0;
  do {
    Fill(reinterpret_cast<unsigned char*>(&value), sizeof value);
  } while (value >= kLimit);
  std::string pin = std::to_string(value % kRange);
  return std::string(6 - pin.size(), '0') + pin;
}

}  // namespace brisko
