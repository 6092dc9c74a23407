/*
 * Signs and checks tokens of three base64url parts joined by dots: header, claims and the HMAC of
 * the first two. Sign builds the parts in that order. Verify checks the shape, the signature, the
 * header, the claims and the expiry in turn, and gives nothing at the first that fails. Both use
 * the key and the encoded header that the constructor prepared once, and change neither.
 */
#include "server/auth/Jwt.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "protocol/Signatures.h"

namespace brisko {
namespace {

// Verify compares the encoded form of this exact text, so a change of spacing or order sends
// tokens already issued through the slower JSON check.
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

std::string Base64Url(std::string_view data) {
  // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock writes: a
  // 32-byte MAC needs 45, and its 44 characters lose one '=' to become 43.
  std::vector<unsigned char> out(4 * ((data.size() + 2) / 3) + 1);
  const int length =
      EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  std::string text(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length));
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text;
}

std::string Base64Url(const HmacKey::Mac& mac) {
  return Base64Url(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()));
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  // A remainder of one character holds six bits, too few for a byte, so no encoding has that
  // length.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string padded(text);
  for (char& c : padded) {
    if (c == '-') {
      c = '+';
    } else if (c == '_') {
      // The standard alphabet's own signs and padding are refused below, so only the URL form is
      // read.
      c = '/';
    } else if (c == '+' || c == '/' || c == '=') {
      return std::nullopt;
    }
  }
  // 43 characters need 1 sign of padding and 42 need 2; the outer remainder turns 4 into 0 for a
  // full length such as 44.
  const std::size_t padding = (4 - padded.size() % 4) % 4;
  padded.append(padding, '=');
  std::vector<unsigned char> out(padded.size() / 4 * 3 + 1);
  const int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(padded.data()),
                                     static_cast<int>(padded.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as decoded zero bytes: 44 characters give 33, less 1 of
  // padding is 32.
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length) - padding);
}

bool NamesHs256(std::string_view encodedHeader) {
  const auto header = FromBase64Url(encodedHeader);
  if (!header) return false;
  try {
    // A header that is no object, or whose "alg" is not a text, throws here and counts as not
    // HS256.
    return nlohmann::json::parse(*header).value("alg", "") == "HS256";
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

Jwt::Jwt(std::string_view secret) : mKey(secret), mEncodedHeader(Base64Url(kHeader)) {}

// The signature covers the encoded text, so Verify can check the bytes it received without
// rebuilding the JSON.
std::string Jwt::Sign(std::string_view subject, std::int64_t generation, std::int64_t issuedAt) const {
  const nlohmann::json claims = {{"sub", subject}, {"gen", generation}, {"iat", issuedAt}};
  std::string signingInput = mEncodedHeader + "." + Base64Url(claims.dump());
  return signingInput + "." + Base64Url(mKey.Sign(signingInput));
}

std::optional<TokenClaims> Jwt::Verify(std::string_view token, std::int64_t now) const {
  const std::size_t first = token.find('.');
  // Without a first dot `second` is npos too, so the next test covers both; a third dot is refused
  // as well.
  const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view signingInput = token.substr(0, second);
  // Checked before any JSON is parsed, so only text signed with this key reaches the parsers
  // below.
  if (!DigestsEqual(Base64Url(mKey.Sign(signingInput)), token.substr(second + 1))) return std::nullopt;

  // Tokens of ours carry the one header we write; any other spelling is read.
  const std::string_view header = token.substr(0, first);
  if (header != mEncodedHeader && !NamesHs256(header)) return std::nullopt;
  const auto payload = FromBase64Url(token.substr(first + 1, second - first - 1));
  if (!payload) return std::nullopt;
  auto claims = ReadTokenClaims(*payload);
  // A token expires at the very second it names: with "exp" 100 it passes at 99 and fails at 100.
  if (!claims || (claims->expiresAt && *claims->expiresAt <= now)) return std::nullopt;
  return claims;
}

}  // namespace brisko
