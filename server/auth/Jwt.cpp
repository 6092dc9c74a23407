#include "server/auth/Jwt.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "platform/crypto/Digest.h"
#include "protocol/Signatures.h"

namespace brisko {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

std::string Base64Url(std::string_view data) {
  std::vector<unsigned char> out(4 * ((data.size() + 2) / 3) + 1);
  const int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(data.data()),
                                     static_cast<int>(data.size()));
  std::string text(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length));
  while (!text.empty() && text.back() == '=') text.pop_back();
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  if (text.size() % 4 == 1) return std::nullopt;
  std::string padded(text);
  for (char& c : padded) {
    if (c == '-') {
      c = '+';
    } else if (c == '_') {
      c = '/';
    } else if (c == '+' || c == '/' || c == '=') {
      return std::nullopt;
    }
  }
  const std::size_t padding = (4 - padded.size() % 4) % 4;
  padded.append(padding, '=');
  std::vector<unsigned char> out(padded.size() / 4 * 3 + 1);
  const int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(padded.data()),
                                     static_cast<int>(padded.size()));
  if (length < 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(length) - padding);
}

}  // namespace

std::string Jwt::Sign(std::string_view subject, std::int64_t issuedAt, std::int64_t expiresAt) const {
  const nlohmann::json claims = {{"sub", subject}, {"iat", issuedAt}, {"exp", expiresAt}};
  std::string signingInput = Base64Url(kHeader) + "." + Base64Url(claims.dump());
  return signingInput + "." + Base64Url(HmacSha256(mSecret, signingInput));
}

std::optional<std::string> Jwt::Verify(std::string_view token, std::int64_t now) const {
  const std::size_t first = token.find('.');
  const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view signingInput = token.substr(0, second);
  const std::string expected = Base64Url(HmacSha256(mSecret, signingInput));
  if (!DigestsEqual(expected, token.substr(second + 1))) return std::nullopt;

  const auto header = FromBase64Url(token.substr(0, first));
  const auto payload = FromBase64Url(token.substr(first + 1, second - first - 1));
  if (!header || !payload) return std::nullopt;
  try {
    const auto headerJson = nlohmann::json::parse(*header);
    if (headerJson.value("alg", "") != "HS256") return std::nullopt;
    const auto claims = nlohmann::json::parse(*payload);
    const auto sub = claims.find("sub");
    const auto exp = claims.find("exp");
    if (sub == claims.end() || !sub->is_string() || exp == claims.end() || !exp->is_number_integer()) {
      return std::nullopt;
    }
    if (exp->get<std::int64_t>() <= now) return std::nullopt;
    return sub->get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace brisko
