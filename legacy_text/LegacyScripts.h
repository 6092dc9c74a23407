#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "legacy_text/LegacyCodec.h"

namespace brisko {

// The two legacy encodings the game's texts use, with their tables built in.
enum class LegacyScript {
  kSinhala,  // legacy_text/sinhala-legacy.txt, drawn by the font the build makes
  kTamil,    // legacy_text/tamil-tscii.txt (TSCII), drawn by a TSCu font
};

[[nodiscard]] const LegacyCodec& LegacyCodecFor(LegacyScript script);
// Why the built-in table does not read; empty when it does.
[[nodiscard]] const std::string& LegacyTableError(LegacyScript script);
// "sinhala" or "tamil".
[[nodiscard]] std::optional<LegacyScript> LegacyScriptNamed(std::string_view name);

}  // namespace brisko
