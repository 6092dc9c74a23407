/*
 * Turns text into MD5 and SHA-256 hex strings and keyed HMAC-SHA256 bytes through OpenSSL. Both
 * hex forms share one path, which digests into a stack buffer and then spells out the bytes
 * OpenSSL reported.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace brisko {
namespace {

std::string ToHex(const unsigned char* bytes, unsigned length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(length * 2, '0');
  for (unsigned i = 0; i < length; ++i) {
    // High half first: the byte 0xa5 becomes "a5".
    hex[2 * i] = kDigits[bytes[i] >> 4];
    hex[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return hex;
}

std::string DigestHex(const EVP_MD* md, std::string_view text) {
  // Room for the longest digest; length then says how much was filled, 16 bytes for MD5.
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned length = 0;
  EVP_Digest(text.data(), text.size(), out.data(), &length, md, nullptr);
  return ToHex(out.data(), length);
}

}  // namespace

std::string Md5Hex(std::string_view text) { return DigestHex(EVP_md5(), text); }

std::string Sha256Hex(std::string_view text) { return DigestHex(EVP_sha256(), text); }

std::string HmacSha256(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out.data(), &length);
  // The explicit length keeps zero bytes inside the raw result.
  return std::string(reinterpret_cast<const char*>(out.data()), length);
}

}  // namespace brisko
