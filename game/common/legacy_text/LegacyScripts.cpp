#include "game/common/legacy_text/LegacyScripts.h"

#include <string>

#include "legacy_text/LegacyTables.h"

namespace brisko {

namespace {

struct BuiltIn {
  EncodingTable table;
  std::string error;
};

// A table that does not read (the build's own check stops that from
// shipping) leaves an empty one whose name says why, so every conversion
// fails with that reason instead of the program stopping.
BuiltIn Read(const char* path, std::string_view source) {
  std::string error;
  if (auto table = EncodingTable::Parse(path, source, &error)) return {std::move(*table), ""};
  return {*EncodingTable::Parse(std::string(path) + " (unreadable: " + error + ")", "", nullptr), error};
}

const BuiltIn& TableOf(LegacyScript script) {
  static const BuiltIn sinhala = Read("game/common/legacy_text/sinhala-legacy.txt", kSinhalaLegacyTable);
  static const BuiltIn tamil = Read("game/common/legacy_text/tamil-tscii.txt", kTamilTsciiTable);
  return script == LegacyScript::kSinhala ? sinhala : tamil;
}

}  // namespace

const LegacyCodec& LegacyCodecFor(LegacyScript script) {
  static const LegacyCodec sinhala(TableOf(LegacyScript::kSinhala).table);
  static const LegacyCodec tamil(TableOf(LegacyScript::kTamil).table);
  return script == LegacyScript::kSinhala ? sinhala : tamil;
}

const std::string& LegacyTableError(LegacyScript script) { return TableOf(script).error; }

std::optional<LegacyScript> LegacyScriptNamed(std::string_view name) {
  if (name == "sinhala") return LegacyScript::kSinhala;
  if (name == "tamil") return LegacyScript::kTamil;
  return std::nullopt;
}

}  // namespace brisko
