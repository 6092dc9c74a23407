/*
 * Turns form fields into URL-encoded text and back. EncodeForm passes each name and value through
 * UrlEncode, so an "&" or "=" inside them cannot be taken for a separator; ParseForm splits first
 * and decodes afterwards for the same reason. Both decoders share PercentDecode and differ only in
 * their reading of "+".
 */
#include "protocol/FormEncoding.h"

namespace brisko {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, because a negative char would make `c >> 4` below index before kDigits.
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 0x0f];
    }
  }
  return out;
}

namespace {

std::optional<std::string> PercentDecode(std::string_view text, bool plusIsBlank) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+' && plusIsBlank) {
      out += ' ';
    } else if (c == '%') {
      // Two digits must follow: "%4" has size 2 and 0 + 2 >= 2 refuses it, while "%41" gives 4 *
      // 16 + 1 = 65, an "A".
      if (i + 2 >= text.size()) return std::nullopt;
      int high = HexValue(text[i + 1]);
      int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> UrlDecode(std::string_view text) { return PercentDecode(text, true); }

std::optional<std::string> PathSegmentDecode(std::string_view text) { return PercentDecode(text, false); }

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const FormField& field : form) {
    if (!body.empty()) body += '&';
    body += UrlEncode(field.name);
    body += '=';
    body += UrlEncode(field.value);
  }
  return body;
}

std::optional<Form> ParseForm(std::string_view body) {
  Form form;
  while (!body.empty()) {
    std::size_t amp = body.find('&');
    std::string_view piece = body.substr(0, amp);
    // A final "&" leaves an empty body and ends the loop, so "a=1&" is one field; "a=1&&b=2" has
    // an empty piece and is refused.
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    auto name = UrlDecode(piece.substr(0, eq));
    auto value = UrlDecode(piece.substr(eq + 1));
    if (!name || !value || name->empty()) return std::nullopt;
    form.push_back({std::move(*name), std::move(*value)});
  }
  return form;
}

}  // namespace brisko
