#include "game/common/legacy_text/LegacyCodec.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include <utf8cpp/utf8.h>

#include "game/common/legacy_text/ByteLiteral.h"

namespace brisko {

namespace {

using Glyph = EncodingTable::Glyph;

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) utf8::append(c, std::back_inserter(out));
  return out;
}

// "'ෙ' (U+0DD9)"; joiners are invisible, so only their code point.
std::string Describe(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  if (c == 0x200D) return std::string(code) + " (zero width joiner)";
  if (c == 0x200C) return std::string(code) + " (zero width non-joiner)";
  return "'" + Utf8(std::u32string(1, c)) + "' (" + code + ")";
}

std::string ByteName(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
  return text;
}

}  // namespace

LegacyCodec::Result LegacyCodec::ToLegacy(std::string_view utf8) const {
  Result result;
  const auto fail = [&](const std::string& why) {
    result.text.clear();
    result.error = why;
    return result;
  };
  if (const auto bad = utf8::find_invalid(utf8.begin(), utf8.end()); bad != utf8.end()) {
    return fail("not UTF-8 at byte " + std::to_string(bad - utf8.begin()));
  }
  std::u32string text;
  utf8::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(text));

  // Two-part vowel signs become their parts; signs drawn before their letter
  // leave the stream, remembering the letter they follow. `rest` keeps, for
  // each code point, the character of `text` it came from, for messages.
  struct Prefix {
    unsigned char byte;
    size_t anchor;  // index in rest of the letter the sign follows
  };
  std::u32string rest;
  std::vector<size_t> origin;
  std::vector<Prefix> prefixes;
  const auto isLetter = [&](char32_t c) {
    const Glyph* same = c < 256 ? mTable.ForByte(static_cast<unsigned char>(c)) : nullptr;
    return !mTable.IsMark(c) && !(same != nullptr && same->same);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    std::u32string parts(1, text[i]);
    for (const EncodingTable::Split& split : mTable.splits()) {
      if (split.sign == text[i]) parts = split.parts;
    }
    for (size_t p = 0; p < parts.size(); ++p) {
      const char32_t c = parts[p];
      const Glyph* before = nullptr;
      for (const Glyph& g : mTable.glyphs()) {
        if (g.before && !g.alias && g.text[0] == c) before = &g;
      }
      if (before == nullptr) {
        rest.push_back(c);
        origin.push_back(i);
        continue;
      }
      const bool followsLetter = p == 0 && !rest.empty() && isLetter(rest.back()) &&
                                 !(!prefixes.empty() && prefixes.back().anchor == rest.size() - 1);
      if (!followsLetter) {
        return fail(Describe(text[i]) + " at character " + std::to_string(i) + " has no letter before it");
      }
      prefixes.push_back({before->byte, rest.size() - 1});
    }
  }

  // The longest sequence with a byte of its own, at each place in turn.
  struct Unit {
    size_t start;
    const Glyph* glyph;
  };
  std::vector<Unit> units;
  for (size_t i = 0; i < rest.size();) {
    const Glyph* best = nullptr;
    for (const Glyph& g : mTable.glyphs()) {
      if (g.alias || g.before || (best != nullptr && g.text.size() <= best->text.size())) continue;
      if (rest.compare(i, g.text.size(), g.text) == 0) best = &g;
    }
    const std::string where = " at character " + std::to_string(origin[i]);
    if (best == nullptr) {
      return fail("cannot write " + Describe(rest[i]) + where + ": no byte of " + mTable.name() + " stands for it");
    }
    if (mTable.IsMark(rest[i]) && (units.empty() || units.back().glyph->same)) {
      return fail(Describe(rest[i]) + where + " has no letter before it");
    }
    units.push_back({i, best});
    i += best->text.size();
  }

  // Each sign drawn before goes in front of its letter's cluster: the unit
  // holding the letter, and the units before it that attach to the one
  // before them (a yansaya joins the consonant ahead of it).
  std::vector<const Prefix*> prefixAt(units.size(), nullptr);
  for (const Prefix& prefix : prefixes) {
    size_t k = 0;
    while (k + 1 < units.size() && units[k + 1].start <= prefix.anchor) ++k;
    while (k > 0 && mTable.IsMark(rest[units[k].start])) --k;
    if (prefixAt[k] != nullptr) {
      return fail("two vowel signs drawn before one letter at character " + std::to_string(origin[prefix.anchor]));
    }
    prefixAt[k] = &prefix;
  }
  for (size_t k = 0; k < units.size(); ++k) {
    if (prefixAt[k] != nullptr) result.text.push_back(static_cast<char>(prefixAt[k]->byte));
    result.text.push_back(static_cast<char>(units[k].glyph->byte));
  }
  return result;
}

LegacyCodec::Result LegacyCodec::ToUnicode(std::string_view bytes) const {
  Result result;
  std::vector<const Glyph*> glyphs;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const Glyph* glyph = mTable.ForByte(byte);
    if (glyph == nullptr) {
      result.error = "byte " + ByteName(byte) + " at " + std::to_string(i) + " stands for nothing in " + mTable.name();
      return result;
    }
    glyphs.push_back(glyph);
  }

  std::u32string out;
  const auto startsWithMark = [&](const Glyph* g) { return mTable.IsMark(g->text[0]); };
  for (size_t k = 0; k < glyphs.size(); ++k) {
    const Glyph* sign = glyphs[k];
    if (!sign->before) {
      out += sign->text;
      continue;
    }
    // The letter's glyph and the marks that follow it, with the sign put
    // back after the cluster's last letter, where Unicode keeps it.
    const size_t letter = k + 1;
    if (letter >= glyphs.size() || glyphs[letter]->before || glyphs[letter]->same || startsWithMark(glyphs[letter])) {
      result.error = "byte " + ByteName(sign->byte) + " at " + std::to_string(k) + " (" + Describe(sign->text[0]) +
                     ") has no letter after it";
      return result;
    }
    size_t last = letter;
    while (last + 1 < glyphs.size() && !glyphs[last + 1]->before && startsWithMark(glyphs[last + 1])) ++last;
    std::u32string syllable;
    for (size_t m = letter; m <= last; ++m) syllable += glyphs[m]->text;
    size_t cut = syllable.size();
    while (cut > 0 && mTable.IsMark(syllable[cut - 1])) --cut;
    syllable.insert(cut, sign->text);
    out += syllable;
    k = last;
  }

  // Parts of a two-part sign become the sign again, the longest first.
  std::u32string composed;
  for (size_t i = 0; i < out.size();) {
    const EncodingTable::Split* best = nullptr;
    for (const EncodingTable::Split& split : mTable.splits()) {
      if (out.compare(i, split.parts.size(), split.parts) == 0 &&
          (best == nullptr || split.parts.size() > best->parts.size())) {
        best = &split;
      }
    }
    if (best != nullptr) {
      composed.push_back(best->sign);
      i += best->parts.size();
    } else {
      composed.push_back(out[i++]);
    }
  }
  result.text = Utf8(composed);
  return result;
}

LegacyCodec::Result LegacyCodec::Check(std::string_view bytes) const {
  Result unicode = ToUnicode(bytes);
  if (!unicode.ok()) return unicode;
  const Result again = ToLegacy(unicode.text);
  if (!again.ok()) {
    return {"", "reads as \"" + unicode.text + "\", which cannot be written back: " + again.error};
  }
  if (again.text != bytes) {
    return {"", "reads as \"" + unicode.text + "\", which is written " + ToCppLiteral(again.text) + "; store that"};
  }
  return unicode;
}

}  // namespace brisko
