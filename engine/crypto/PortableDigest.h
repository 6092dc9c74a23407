#pragma once

#include <string>
#include <string_view>

// The digests of Digest.h in plain C++, for a build without OpenSSL (the
// browser's). Raw digests are their bytes; *Hex the lower-case text forms.
namespace brisko::portable {

[[nodiscard]] std::string Md5(std::string_view text);
[[nodiscard]] std::string Sha256(std::string_view text);
[[nodiscard]] std::string HmacSha256(std::string_view key, std::string_view data);
[[nodiscard]] std::string Md5Hex(std::string_view text);
[[nodiscard]] std::string Sha256Hex(std::string_view text);

}  // namespace brisko::portable
