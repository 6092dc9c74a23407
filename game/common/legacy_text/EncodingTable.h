#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisko {

// An 8-bit legacy font encoding as its table file gives it
// (game/common/legacy_text/sinhala-legacy.txt, game/common/legacy_text/tamil-tscii.txt): what each byte
// stands for in Unicode, which vowel signs are stored before their letter,
// the two-part vowel signs, and the code points that belong to the letter
// before them.
class EncodingTable {
 public:
  struct Glyph {
    unsigned char byte = 0;
    std::u32string text;  // the code points the byte stands for
    bool before = false;  // drawn, and stored, before its letter
    bool alias = false;   // a second byte for a text: read, never written
    bool same = false;    // the byte stands for itself
  };
  struct Split {
    char32_t sign = 0;
    std::u32string parts;  // in Unicode order, the part drawn before first
  };

  // Nullopt and a message naming `name` and the line when `source` is malformed.
  static std::optional<EncodingTable> Parse(std::string name, std::string_view source, std::string* error);

  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] const std::vector<Glyph>& glyphs() const { return mGlyphs; }
  [[nodiscard]] const std::vector<Split>& splits() const { return mSplits; }
  // Nullptr when the byte stands for nothing.
  [[nodiscard]] const Glyph* ForByte(unsigned char byte) const;
  // A vowel sign, virama, joiner and the like: it belongs to the letter before it.
  [[nodiscard]] bool IsMark(char32_t c) const;

 private:
  std::string mName;
  std::vector<Glyph> mGlyphs;
  std::array<int, 256> mByByte{};  // index into mGlyphs, -1 for none
  std::vector<Split> mSplits;
  std::vector<std::pair<char32_t, char32_t>> mMarks;  // inclusive ranges
};

}  // namespace brisko
