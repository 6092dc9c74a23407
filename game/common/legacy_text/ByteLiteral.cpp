/*
 * Converts between raw bytes and the text of a C++ string literal. Writing escapes whatever is not
 * printable ASCII and splits the literal where a hex escape would swallow the next character.
 * Reading accepts one or more quoted pieces, or the bare inside of a literal, and sends each
 * backslash to one shared decoder. A failed read returns nothing and explains itself through
 * `error`, which may be null.
 */
#include "game/common/legacy_text/ByteLiteral.h"

#include <cctype>
#include <cstdio>

namespace brisko {

namespace {

// The cast matters: a negative char passed to isxdigit is undefined behaviour.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Expects a hex digit, checked by the caller; 'F' becomes 'f' - 'a' + 10 = 15.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// One escape sequence at `text[i]` (just after the backslash); advances `i`.
std::optional<char> Unescape(std::string_view text, size_t& i, std::string* error) {
  if (i >= text.size()) {
    if (error) *error = "the text ends in a lone backslash";
    return std::nullopt;
  }
  const char c = text[i++];
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case '\\': return '\\';
    case '"': return '"';
    case '\'': return '\'';
    case 'x': {
      int value = 0, digits = 0;
      // A hex escape in C++ runs on for as long as digits follow, so a third digit is refused, not
      // left as text: \x414 is an error, not "A4".
      while (i < text.size() && IsHexDigit(text[i])) {
        value = value * 16 + HexValue(text[i++]);
        if (++digits > 2) {
          if (error) *error = "a \\x escape longer than one byte";
          return std::nullopt;
        }
      }
      if (digits == 0) {
        if (error) *error = "\\x without hex digits";
        return std::nullopt;
      }
      return static_cast<char>(value);
    }
    default:
      if (c >= '0' && c <= '7') {
        int value = c - '0';
        // Octal escapes stop after three digits. \101 gives 65, while \400 gives 256 and is
        // refused below.
        for (int n = 1; n < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++n) {
          value = value * 8 + (text[i++] - '0');
        }
        if (value > 255) {
          if (error) *error = "an octal escape beyond one byte";
          return std::nullopt;
        }
        return static_cast<char>(value);
      }
      if (error) *error = std::string("unknown escape \\") + c;
      return std::nullopt;
  }
}

}  // namespace

std::string ToCppLiteral(std::string_view bytes) {
  std::string out = "\"";
  bool afterHex = false;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Closing and reopening the quotes ends the hex escape. Byte E9 followed by 'a' is written
    // "\xE9" "a", since "\xE9a" would read as one longer escape.
    if (afterHex && IsHexDigit(c)) out += "\" \"";
    afterHex = false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(b));
      out += escape;
      afterHex = true;
    }
  }
  return out + "\"";
}

std::optional<std::string> FromCppLiteral(std::string_view literal, std::string* error) {
  std::string out;
  size_t i = 0;
  const auto skipSpace = [&] {
    while (i < literal.size() && std::isspace(static_cast<unsigned char>(literal[i])) != 0) ++i;
  };
  skipSpace();
  // Text that does not open with a quote is read again from its first byte, so leading spaces are
  // kept. Empty input gives an empty string, not a failure.
  if (i >= literal.size() || literal[i] != '"') {
    // The inside of a literal: escapes, and every other byte as itself.
    for (i = 0; i < literal.size();) {
      if (literal[i] != '\\') {
        out += literal[i++];
        continue;
      }
      ++i;
      const auto c = Unescape(literal, i, error);
      if (!c) return std::nullopt;
      out += *c;
    }
    return out;
  }
  // Each round reads one quoted piece and the spaces after it; the pieces are joined as the
  // compiler joins adjacent literals.
  while (i < literal.size()) {
    if (literal[i] != '"') {
      if (error) *error = "text between literals: only spaces may stand between \"...\" pieces";
      return std::nullopt;
    }
    ++i;
    for (;;) {
      if (i >= literal.size()) {
        if (error) *error = "a literal without its closing quote";
        return std::nullopt;
      }
      const char c = literal[i++];
      if (c == '"') break;
      if (c != '\\') {
        out += c;
        continue;
      }
      const auto unescaped = Unescape(literal, i, error);
      if (!unescaped) return std::nullopt;
      out += *unescaped;
    }
    skipSpace();
  }
  return out;
}

}  // namespace brisko
