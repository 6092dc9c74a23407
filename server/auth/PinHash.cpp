/*
 * Joins the PIN with its context into one message and gives the message's HMAC as lowercase hex,
 * two digits a byte.
 */
#include "server/auth/PinHash.h"

#include "engine/crypto/Digest.h"

namespace brisko {

namespace {

std::string HexOf(const std::string& mac) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // Read as unsigned: a negative char would index before kDigits.
  for (unsigned char b : mac) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0f];
  }
  return hex;
}

}  // namespace

// With the number in the message, equal PINs of two numbers hash differently.
std::string HashPin(std::string_view pinKey, std::string_view mobile, std::string_view pin) {
  return HexOf(HmacSha256(pinKey, std::string(mobile) + ":" + std::string(pin)));
}

std::string HashCardPin(std::string_view cardKey, std::string_view pin) {
  return HexOf(HmacSha256(cardKey, "card:" + std::string(pin)));
}

}  // namespace brisko
