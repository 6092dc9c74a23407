#include "server/auth/PinHash.h"

#include "platform/crypto/Digest.h"

namespace brisko {

std::string HashPin(std::string_view pinKey, std::string_view mobile, std::string_view pin) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::string mac = HmacSha256(pinKey, std::string(mobile) + ":" + std::string(pin));
  std::string hex;
  for (unsigned char b : mac) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0f];
  }
  return hex;
}

}  // namespace brisko
