#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/common/legacy_text/LegacyCodec.h"

namespace brisko {

// The two legacy encodings the game's texts use, with their tables built in.
enum class LegacyScript {
  kSinhala,  // game/common/legacy_text/sinhala-legacy.txt, drawn by the font the build makes
  kTamil,    // game/common/legacy_text/tamil-tscii.txt (TSCII), drawn by a TSCu font
};

[[nodiscard]] const LegacyCodec& LegacyCodecFor(LegacyScript script);
// Why the built-in table does not read; empty when it does.
[[nodiscard]] const std::string& LegacyTableError(LegacyScript script);
// "sinhala" or "tamil".
[[nodiscard]] std::optional<LegacyScript> LegacyScriptNamed(std::string_view name);

}  // namespace brisko
