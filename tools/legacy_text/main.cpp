// brisko-legacy-text: writes Sinhala and Tamil texts in their 8-bit legacy
// encodings and reads them back, for authoring the game's texts.
//
//   brisko-legacy-text to-legacy sinhala "ක්‍රීඩාව"     prints the bytes as a C++ literal
//   brisko-legacy-text to-unicode tamil "\xB8\xA1"     prints the Unicode text
//   brisko-legacy-text check sinhala "\x41..."        fails unless the bytes read back and
//                                                     are written again the same
//   brisko-legacy-text tables                         fails unless both built-in tables read
//
// Without texts on the command line, each line of standard input is one text.
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "legacy_text/ByteLiteral.h"
#include "legacy_text/LegacyScripts.h"

namespace {

using brisko::LegacyCodec;
using brisko::LegacyScript;

enum class Direction { kToLegacy, kToUnicode, kCheck };

std::vector<std::string> Texts(const std::vector<std::string>& given) {
  if (!given.empty()) return given;
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) lines.push_back(line);
  return lines;
}

// Each text converted on a line of its own; a failure names the text's place.
int Convert(Direction direction, LegacyScript script, const std::vector<std::string>& texts, bool raw) {
  const LegacyCodec& codec = brisko::LegacyCodecFor(script);
  int failures = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    LegacyCodec::Result result;
    if (direction == Direction::kToLegacy) {
      result = codec.ToLegacy(texts[i]);
    } else {
      std::string error;
      const auto bytes = brisko::FromCppLiteral(texts[i], &error);
      result = !bytes ? LegacyCodec::Result{"", "not a C++ string literal: " + error}
               : direction == Direction::kCheck ? codec.Check(*bytes)
                                                : codec.ToUnicode(*bytes);
    }
    if (!result.ok()) {
      std::cerr << "text " << i + 1 << ": " << result.error << "\n";
      ++failures;
      continue;
    }
    if (direction == Direction::kToLegacy && !raw) {
      std::cout << brisko::ToCppLiteral(result.text) << "\n";
    } else {
      std::cout << result.text << "\n";
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Sinhala and Tamil texts in their 8-bit legacy encodings"};
  app.require_subcommand(1);
  std::string scriptName;
  std::vector<std::string> texts;
  bool raw = false;
  const auto addConversion = [&](const char* name, const char* help) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("script", scriptName, "sinhala or tamil")
        ->required()
        ->check(CLI::IsMember({"sinhala", "tamil"}));
    command->add_option("texts", texts, "the texts; standard input's lines when none");
    return command;
  };
  CLI::App* toLegacy = addConversion("to-legacy", "Unicode (UTF-8) to the legacy bytes, as a C++ literal");
  toLegacy->add_flag("--raw", raw, "print the bytes themselves");
  CLI::App* toUnicode = addConversion("to-unicode", "legacy bytes, given as a C++ literal, to Unicode");
  addConversion("check", "legacy bytes must read back and be written the same");
  CLI::App* tables = app.add_subcommand("tables", "check that both built-in encoding tables read");
  CLI11_PARSE(app, argc, argv);

  if (tables->parsed()) {
    int status = 0;
    for (const LegacyScript script : {LegacyScript::kSinhala, LegacyScript::kTamil}) {
      if (const std::string& error = brisko::LegacyTableError(script); !error.empty()) {
        std::cerr << "brisko-legacy-text: " << error << "\n";
        status = 1;
      }
    }
    return status;
  }
  const LegacyScript script = *brisko::LegacyScriptNamed(scriptName);
  const Direction direction = toLegacy->parsed()   ? Direction::kToLegacy
                              : toUnicode->parsed() ? Direction::kToUnicode
                                                    : Direction::kCheck;
  return Convert(direction, script, Texts(texts), raw);
}
