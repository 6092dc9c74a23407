// The browser build's plain C++ digests give OpenSSL's answers, across the
// lengths where padding spills into a second block and keys longer than a block.
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Digest.h"
#include "engine/crypto/PortableDigest.h"

namespace brisko {
namespace {

TEST(PortableDigest, PublishedVectors) {
  EXPECT_EQ(portable::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(portable::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(portable::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(PortableDigest, MatchesOpenSslAtEveryPaddingLength) {
  std::string text;
  for (int length = 0; length <= 200; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(portable::Md5Hex(text), Md5Hex(text));
    EXPECT_EQ(portable::Sha256Hex(text), Sha256Hex(text));
    // Keys around the 64-byte block, where a long key is hashed first.
    const std::string key = text.substr(0, static_cast<size_t>(length % 70));
    EXPECT_EQ(portable::HmacSha256(key, text), HmacSha256(key, text));
    text += static_cast<char>((length * 37 + 11) & 0xff);
  }
}

}  // namespace
}  // namespace brisko
