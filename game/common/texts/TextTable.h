#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/common/texts/TextKey.h"

namespace brisko {

// How a text exists across the languages.
enum class TextVariants {
  kTranslated,   // a Sinhala and a Tamil variant, each shown in its own font
  kEnglishOnly,  // the English text in the English font, whatever the language
  kSinhalaOnly,  // the Sinhala text in the Sinhala font, whatever the language (its own name)
  kTamilOnly,    // the Tamil text in the Tamil font, whatever the language
};

// One row of the text table. A variant of nullptr is not written yet and
// shows the English text in the English font meanwhile; "" is a variant
// that is meant to be empty (shown empty, in its own font).
//
// Texts may hold placeholders "{0}" to "{9}", filled in the order the
// caller passes its values, so a language can put them where its word
// order wants them; "{{" is a literal "{". Sinhala and Tamil variants are
// 8-bit texts in their legacy font's encoding, written as byte escapes.
struct TextRow {
  TextKey key;
  std::string_view name;  // the key as a word, for messages and checks
  TextVariants variants;
  const char* sinhala;
  const char* english;
  const char* tamil;
};

// A text ready to show: its characters and the language whose font draws them.
struct LocalText {
  std::string_view text;
  int fontLanguage;
};

// The whole table, one row per key in TextKey order, its variants filled in.
[[nodiscard]] std::span<const TextRow> TextTable();
[[nodiscard]] const TextRow& TextRowOf(TextKey key);
// The rows as written in TextTable.cpp, before the Unicode texts files fill
// in their variants: for the check that each variant is written once.
[[nodiscard]] std::span<const TextRow> WrittenTextRows();
// The text of `key` in language `languageId`; none for an unknown language.
[[nodiscard]] std::optional<LocalText> LookUpText(TextKey key, int languageId);

}  // namespace brisko
