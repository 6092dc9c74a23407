/*
 * Reads "Name = text" lines, converts the texts to legacy bytes and prints them as C++
 * initialisers, one function for each stage. Errors travel beside the variants instead of stopping
 * the work, so one run can report every bad line. VariantsAsCpp does not look at them, so its
 * caller must check `errors` first.
 */
#include "tools/legacy_text/VariantsFile.h"

#include <cctype>
#include <set>

#include "game/common/legacy_text/ByteLiteral.h"

namespace brisko {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool IsName(std::string_view s) {
  // The cast matters: bytes of UTF-8 letters can be negative as char, which the <cctype> functions
  // do not accept.
  if (s.empty() || std::isalpha(static_cast<unsigned char>(s.front())) == 0) return false;
  for (char c : s) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// "\n" and "\\"; any other backslash is a mistake worth hearing about.
bool Unescape(std::string_view text, std::string& out, std::string& error) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end gets '\0' here and so falls through to the error.
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      error = "only \\n and \\\\ may follow a backslash";
      return false;
    }
    // Steps over the escaped character, so an escaped backslash followed by n stays a backslash
    // and an n, not a line break.
    ++i;
  }
  return true;
}

}  // namespace

VariantsFile ReadVariants(std::string_view contents) {
  VariantsFile file;
  std::set<std::string, std::less<>> seen;
  int number = 0;
  while (!contents.empty()) {
    const size_t end = contents.find('\n');
    const std::string_view raw = contents.substr(0, end);
    // The last line may lack its newline; then everything left is taken, which ends the loop.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    ++number;
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const size_t equals = line.find('=');
    const std::string_view name = Trimmed(line.substr(0, equals));
    // Tested before `equals + 1` is used below, where npos would wrap round to 0.
    if (equals == std::string_view::npos || !IsName(name)) {
      file.errors.push_back(where + "expected \"Name = text\"");
      continue;
    }
    // Only the first '=' splits the line, so a text may hold more. Trimming comes before
    // unescaping, so a "\n" written at either end survives.
    const std::string_view text = Trimmed(line.substr(equals + 1));
    Variant variant{std::string(name), "", number};
    std::string error;
    if (text.empty()) {
      error = "no text: a text meant to be empty is marked so in the text table";
    } else if (!Unescape(text, variant.text, error)) {
    } else if (!seen.insert(variant.name).second) {
      error = variant.name + " has a text already";
    }
    if (!error.empty()) {
      file.errors.push_back(where + error);
      continue;
    }
    file.variants.push_back(std::move(variant));
  }
  return file;
}

VariantsFile ToLegacyVariants(const VariantsFile& unicode, const LegacyCodec& codec) {
  VariantsFile legacy;
  // Reading errors come first, then conversion errors, so line numbers may step back between the
  // two groups.
  legacy.errors = unicode.errors;
  for (const Variant& variant : unicode.variants) {
    LegacyCodec::Result bytes = codec.ToLegacy(variant.text);
    if (!bytes.ok()) {
      legacy.errors.push_back("line " + std::to_string(variant.line) + ": " + variant.name + ": " + bytes.error);
      continue;
    }
    legacy.variants.push_back({variant.name, std::move(bytes.text), variant.line});
  }
  return legacy;
}

std::string VariantsAsCpp(const VariantsFile& legacy, std::string_view source) {
  std::string out = "// Made by the build from " + std::string(source) + ": edit that file, not this one.\n";
  for (const Variant& variant : legacy.variants) {
    // The name goes in unescaped, which holds because ReadVariants accepts only letters and digits
    // in it.
    out += "{\"" + variant.name + "\", " + ToCppLiteral(variant.text) + "},\n";
  }
  return out;
}

}  // namespace brisko
