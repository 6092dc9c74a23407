#pragma once

#include <string>
#include <string_view>

namespace brisko {

// Lower-case hexadecimal text forms of the published digests.
[[nodiscard]] std::string Md5Hex(std::string_view text);
[[nodiscard]] std::string Sha256Hex(std::string_view text);
// Raw HMAC-SHA256 (32 bytes) of `data` under `key`.
[[nodiscard]] std::string HmacSha256(std::string_view key, std::string_view data);

}  // namespace brisko
