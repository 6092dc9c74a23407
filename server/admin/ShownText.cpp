/*
 * Checks operator text before players see it, returning the first problem as words that follow a
 * field's name.
 */
#include "server/admin/ShownText.h"

#include <utf8cpp/utf8.h>

namespace brisko {

std::optional<std::string> ShownTextProblem(std::string_view text, std::size_t maxCharacters) {
  // Must come first: utf8::next throws on malformed input. It steps by code point, so a two-byte
  // "é" counts once.
  if (!utf8::is_valid(text.begin(), text.end())) return "is not UTF-8 text";
  std::size_t characters = 0;
  for (auto it = text.begin(); it != text.end();) {
    const char32_t c = utf8::next(it, text.end());
    // C0 controls, DEL and the C1 controls.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "must not hold control characters (escapes, newlines, tabs)";
    ++characters;
  }
  if (characters > maxCharacters) return "must be at most " + std::to_string(maxCharacters) + " characters";
  return std::nullopt;
}

}  // namespace brisko
