/*
 * Turns a request path into a log field with long digit runs masked. A path under a number prefix
 * keeps that prefix and has its tail replaced by masked digits; another path is decoded, masked in
 * place and escaped again. Decoding has to come before masking, since the "%20" of an escaped
 * blank would break one number into separate runs.
 */
#include "server/http/LoggedPath.h"

#include <cstdio>

namespace brisko {
namespace {

constexpr std::size_t kNumberRun = 7;
// The stored form of a number: what a number route's tail is cut to.
constexpr std::size_t kNumberDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ' ' || c == '-'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding that keeps a broken escape as it is.
std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must lie inside the text, so a trailing "%2" stays as it is. Decoding is
    // done once: "%2520" becomes "%20".
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The percent sign is escaped too, so a literal one can't be taken for an escape written here.
    if (byte <= 0x20 || byte >= 0x7f || c == '%') {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

// Every digit of a number route's tail, cut to the stored form's length and
// masked: "+94 771 234 567" is "77*****67".
std::string MaskedTail(std::string_view tail) {
  std::string digits;
  for (const char c : tail) {
    if (IsDigit(c)) digits += c;
  }
  if (digits.size() > kNumberDigits) digits.erase(0, digits.size() - kNumberDigits);
  // Two digits shown at each end would reveal four or fewer completely, so these become stars
  // alone; a tail without digits gives one star.
  if (digits.size() < 5) return std::string(digits.size() > 0 ? digits.size() : 1, '*');
  for (std::size_t k = 2; k + 2 < digits.size(); ++k) digits[k] = '*';
  return digits;
}

void MaskDigitRuns(std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    // A run: digits, with single separators between them.
    std::size_t end = i;
    std::size_t digits = 0;
    std::size_t lastDigit = i;
    // A separator joins the run only right before a digit: "077--1234567" is two runs, of three
    // and seven digits.
    while (end < text.size() && (IsDigit(text[end]) || (IsSeparator(text[end]) && end + 1 < text.size() &&
                                                        IsDigit(text[end + 1]) && end > i))) {
      if (IsDigit(text[end])) {
        ++digits;
        lastDigit = end;
      }
      ++end;
    }
    if (digits >= kNumberRun) {
      std::size_t seen = 0;
      for (std::size_t k = i; k <= lastDigit; ++k) {
        if (!IsDigit(text[k])) continue;
        ++seen;
        // Separators stay and aren't counted: "077-123 4567" has ten digits and becomes "07*-***
        // **67".
        if (seen > 2 && seen + 2 <= digits) text[k] = '*';
      }
    }
    i = end;
  }
}

}  // namespace

std::string LoggedPath(std::string_view path, const std::vector<std::string>& numberPrefixes) {
  for (const std::string& prefix : numberPrefixes) {
    // The first matching prefix wins, compared with the path before decoding. MaskedTail returns
    // only digits and stars, so nothing needs escaping.
    if (path.substr(0, prefix.size()) == prefix) return prefix + MaskedTail(Decoded(path.substr(prefix.size())));
  }
  std::string decoded = Decoded(path);
  MaskDigitRuns(decoded);
  return Escaped(decoded);
}

}  // namespace brisko
