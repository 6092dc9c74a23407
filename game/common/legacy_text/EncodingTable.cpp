/*
 * Turns the text of an encoding table into glyphs, two-part signs and mark ranges, and answers
 * lookups on them. Parse takes the source line by line, drops what follows a '#', and lets the
 * first word choose how the rest is read. Bytes and CodePoints read the single words, both through
 * Hex. The first bad line ends the parse with a message and no table, so a caller never gets a
 * half-filled one.
 */
#include "game/common/legacy_text/EncodingTable.h"

#include <charconv>
#include <map>

namespace brisko {

namespace {

// The words are views into `line`, so they last only as long as the source text. A carriage return
// counts as a blank, which lets files with CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of a line leave `start` at its end, and that empty word is dropped.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The digits must fill the whole view: from_chars stops at the first character it cannot use, so
// "4G" leaves `end` short and is refused.
std::optional<unsigned> Hex(std::string_view digits, size_t minDigits, size_t maxDigits) {
  if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "0x41" or, when `range` is set, "0x20-0x7E".
std::optional<std::pair<unsigned, unsigned>> Bytes(std::string_view word, bool range) {
  // Without a dash, `dash` is npos and `first` is the whole word.
  const size_t dash = word.find('-');
  const std::string_view first = word.substr(0, dash);
  if (first.substr(0, 2) != "0x") return std::nullopt;
  const auto low = Hex(first.substr(2), 2, 2);
  if (!low) return std::nullopt;
  if (dash == std::string_view::npos) return std::pair{*low, *low};
  const std::string_view last = word.substr(dash + 1);
  if (!range || last.substr(0, 2) != "0x") return std::nullopt;
  const auto high = Hex(last.substr(2), 2, 2);
  // A range written backwards, such as 0x7E-0x20, is refused.
  if (!high || *high < *low) return std::nullopt;
  return std::pair{*low, *high};
}

// "U+0D9A" or, when `range` is set, "U+0DCF-U+0DDF".
std::optional<std::pair<char32_t, char32_t>> CodePoints(std::string_view word, bool range) {
  const size_t dash = word.find('-');
  const std::string_view first = word.substr(0, dash);
  if (first.substr(0, 2) != "U+") return std::nullopt;
  const auto low = Hex(first.substr(2), 4, 6);
  if (!low || *low > 0x10FFFF) return std::nullopt;
  if (dash == std::string_view::npos) return std::pair{char32_t(*low), char32_t(*low)};
  const std::string_view last = word.substr(dash + 1);
  if (!range || last.substr(0, 2) != "U+") return std::nullopt;
  const auto high = Hex(last.substr(2), 4, 6);
  if (!high || *high < *low || *high > 0x10FFFF) return std::nullopt;
  return std::pair{char32_t(*low), char32_t(*high)};
}

}  // namespace

std::optional<EncodingTable> EncodingTable::Parse(std::string name, std::string_view source, std::string* error) {
  EncodingTable table;
  table.mName = std::move(name);
  // Zero is a valid index into mGlyphs, so empty entries need -1 before the first glyph is added.
  table.mByByte.fill(-1);
  std::map<std::u32string, unsigned char> written;  // text -> the byte that writes it

  int number = 0;
  std::string_view rest = source;
  while (!rest.empty()) {
    // Blank and comment lines count too, so the number in a message matches the file.
    ++number;
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // On a last line without a newline, end + 1 would wrap to 0 and the same line would be read
    // forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;

    const auto fail = [&](const std::string& why) {
      if (error) *error = table.mName + " line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    // The index is taken before the push, when the size is still the new glyph's position. A byte
    // that already has a glyph leaves the table unchanged.
    const auto addGlyph = [&](Glyph glyph) -> bool {
      if (table.mByByte[glyph.byte] >= 0) return false;
      table.mByByte[glyph.byte] = static_cast<int>(table.mGlyphs.size());
      table.mGlyphs.push_back(std::move(glyph));
      return true;
    };

    if (words[0] == "same") {
      for (size_t i = 1; i < words.size(); ++i) {
        const auto bytes = Bytes(words[i], true);
        if (!bytes) return fail("'" + std::string(words[i]) + "' is not a byte or a range of bytes");
        // `b` is wider than a byte so that a range ending at 0xFF can finish; 0x20-0x7E adds 95
        // glyphs.
        for (unsigned b = bytes->first; b <= bytes->second; ++b) {
          if (!addGlyph({static_cast<unsigned char>(b), std::u32string(1, char32_t(b)), false, false, true}))
            return fail("byte " + std::string(words[i]) + " is given twice");
          written[std::u32string(1, char32_t(b))] = static_cast<unsigned char>(b);
        }
      }
    } else if (words[0] == "marks") {
      for (size_t i = 1; i < words.size(); ++i) {
        const auto range = CodePoints(words[i], true);
        if (!range) return fail("'" + std::string(words[i]) + "' is not a code point or a range of them");
        table.mMarks.push_back(*range);
      }
    } else if (words[0] == "split") {
      // The equals sign must stand as a word of its own, with blanks around it.
      if (words.size() < 4 || words[2] != "=") return fail("a split reads: split U+XXXX = U+XXXX U+XXXX");
      Split split;
      const auto sign = CodePoints(words[1], false);
      if (!sign) return fail("'" + std::string(words[1]) + "' is not a code point");
      split.sign = sign->first;
      for (size_t i = 3; i < words.size(); ++i) {
        const auto part = CodePoints(words[i], false);
        if (!part) return fail("'" + std::string(words[i]) + "' is not a code point");
        split.parts.push_back(part->first);
      }
      table.mSplits.push_back(std::move(split));
    } else {
      const auto byte = Bytes(words[0], false);
      if (!byte) return fail("'" + std::string(words[0]) + "' is neither a byte nor same, marks or split");
      Glyph glyph;
      glyph.byte = static_cast<unsigned char>(byte->first);
      // The flag is taken off the end so that the loop below meets only code points. One flag is
      // allowed: in "before alias" the word left over fails as a code point.
      if (words.back() == "before" || words.back() == "alias") {
        (words.back() == "before" ? glyph.before : glyph.alias) = true;
        words.pop_back();
      }
      for (size_t i = 1; i < words.size(); ++i) {
        const auto code = CodePoints(words[i], false);
        if (!code) return fail("'" + std::string(words[i]) + "' is not a code point");
        glyph.text.push_back(code->first);
      }
      if (glyph.text.empty()) return fail("byte " + std::string(words[0]) + " stands for nothing");
      // LegacyCodec::ToLegacy finds these signs by comparing text[0] alone.
      if (glyph.before && glyph.text.size() != 1) return fail("a sign drawn before its letter is one code point");
      // Aliases stay out of `written`, so each may come before or after the byte that does the
      // writing. This must run before the glyph is moved into the table.
      if (!glyph.alias) {
        const auto [it, inserted] = written.try_emplace(glyph.text, glyph.byte);
        if (!inserted) {
          return fail("byte " + std::string(words[0]) + " writes what another byte writes; mark one alias");
        }
      }
      if (!addGlyph(std::move(glyph))) return fail("byte " + std::string(words[0]) + " is given twice");
    }
  }
  return table;
}

// The pointer leads into mGlyphs, so it is good only while this table lives and is not changed.
const EncodingTable::Glyph* EncodingTable::ForByte(unsigned char byte) const {
  const int index = mByByte[byte];
  return index < 0 ? nullptr : &mGlyphs[static_cast<size_t>(index)];
}

bool EncodingTable::IsMark(char32_t c) const {
  for (const auto& [low, high] : mMarks) {
    if (c >= low && c <= high) return true;
  }
  return false;
}

}  // namespace brisko
