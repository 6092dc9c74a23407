#pragma once

#include <string>
#include <string_view>

#include "game/common/legacy_text/EncodingTable.h"

namespace brisko {

// Converts Unicode text (UTF-8) to an 8-bit legacy encoding and back, as
// its table says. Unicode keeps a vowel sign after its letter; the legacy
// bytes are in the order the glyphs are drawn, so a sign drawn before its
// letter (and the first part of a two-part sign) moves in front of the
// letter's cluster. Sequences with a byte of their own (conjuncts,
// consonant + vowel-sign ligatures) take it; anything else is written from
// its parts.
class LegacyCodec {
 public:
  struct Result {
    std::string text;   // the bytes, or UTF-8 when converting back
    std::string error;  // what could not be converted, and where
    [[nodiscard]] bool ok() const { return error.empty(); }
  };

  explicit LegacyCodec(const EncodingTable& table) : mTable(table) {}

  [[nodiscard]] Result ToLegacy(std::string_view utf8) const;
  [[nodiscard]] Result ToUnicode(std::string_view bytes) const;
  // Bytes that read back to Unicode and are written again byte for byte:
  // what a stored text must be. The result holds the Unicode it reads as.
  [[nodiscard]] Result Check(std::string_view bytes) const;

  [[nodiscard]] const EncodingTable& table() const { return mTable; }

 private:
  const EncodingTable& mTable;
};

}  // namespace brisko
