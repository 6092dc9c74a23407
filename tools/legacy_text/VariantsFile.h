#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/legacy_text/LegacyCodec.h"

namespace brisko {

// A language's variants of the game's texts as they are written: a UTF-8
// file of lines "Name = text", one per row of the text table it has a text
// for ("\n" in a text is a line break, "\\" a backslash; "#" starts a
// comment line). The build turns it into the legacy bytes the game stores.
struct Variant {
  std::string name;
  std::string text;  // Unicode when read, the legacy bytes once converted
  int line = 0;
};

struct VariantsFile {
  std::vector<Variant> variants;
  std::vector<std::string> errors;  // "line N: why", one per line that did not read
};

[[nodiscard]] VariantsFile ReadVariants(std::string_view contents);

// Each text in the codec's legacy bytes; a text it cannot write is an error
// naming its line and row.
[[nodiscard]] VariantsFile ToLegacyVariants(const VariantsFile& unicode, const LegacyCodec& codec);

// The variants as C++ initialisers, {"Name", "bytes"}, one a line, for an
// array of them.
[[nodiscard]] std::string VariantsAsCpp(const VariantsFile& legacy, std::string_view source);

}  // namespace brisko
