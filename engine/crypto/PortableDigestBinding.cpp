// Digest.h through the plain C++ digests: the browser build's, without OpenSSL.
#include "engine/crypto/Digest.h"
#include "engine/crypto/PortableDigest.h"

namespace brisko {

std::string Md5Hex(std::string_view text) { return portable::Md5Hex(text); }
std::string Sha256Hex(std::string_view text) { return portable::Sha256Hex(text); }
std::string HmacSha256(std::string_view key, std::string_view data) { return portable::HmacSha256(key, data); }

}  // namespace brisko
