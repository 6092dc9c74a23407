/*
 * Checks the text table in two directions for each language: through the filled rows, for a needed
 * variant that is still nullptr, and through the texts file's list, for a name that fits no row, a
 * row not shown in that language or a text given twice. Problems are collected rather than
 * stopping at the first, so one run reports them together.
 */
#include "game/common/texts/TextTableCheck.h"

#include <span>

#include "game/common/texts/TextTable.h"
#include "game/common/texts/VariantFiles.h"

namespace brisko {

namespace {

struct Language {
  std::string_view name;  // as in messages
  std::string_view file;
  std::span<const variant_files::FileVariant> variants;
  TextVariants onlyThis;
  // Pointer to the row's field for this language, so the same loops read `sinhala` or `tamil`.
  const char* TextRow::*text;
};

const Language kLanguages[] = {
    {"Sinhala", "game/common/texts/sinhala.txt", variant_files::kSinhala, TextVariants::kSinhalaOnly, &TextRow::sinhala},
    {"Tamil", "game/common/texts/tamil.txt", variant_files::kTamil, TextVariants::kTamilOnly, &TextRow::tamil},
};

// False for a kEnglishOnly row in both languages: its nullptr is no problem, but a file text for
// it is.
bool Needs(const TextRow& row, const Language& language) {
  return row.variants == TextVariants::kTranslated || row.variants == language.onlyThis;
}

// Searches the rows as written: in the filled table a text that came from the file would look like
// a second one.
const TextRow* WrittenRowNamed(std::string_view name) {
  for (const TextRow& row : WrittenTextRows()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> TextTableProblems() {
  std::vector<std::string> problems;
  for (const Language& language : kLanguages) {
    for (const TextRow& row : TextTable()) {
      if (Needs(row, language) && row.*language.text == nullptr) {
        problems.push_back(std::string(row.name) + " has no " + std::string(language.name) + " text (" +
                           std::string(language.file) + ")");
      }
    }
    for (const variant_files::FileVariant& variant : language.variants) {
      // The span covers the closing entry with the empty name too, which is no text.
      if (variant.name.empty()) continue;
      const std::string where = std::string(language.file) + ": " + std::string(variant.name);
      const TextRow* row = WrittenRowNamed(variant.name);
      if (row == nullptr) {
        problems.push_back(where + " is no row of the text table");
      } else if (!Needs(*row, language)) {
        problems.push_back(where + " is not shown in " + std::string(language.name));
      } else if (row->*language.text != nullptr) {
        problems.push_back(where + " has its " + std::string(language.name) + " text in TextTable.cpp already");
      }
    }
  }
  return problems;
}

}  // namespace brisko
