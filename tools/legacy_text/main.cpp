// brisko-legacy-text: writes Sinhala and Tamil texts in their 8-bit legacy
// encodings and reads them back, for authoring the game's texts.
//
//   brisko-legacy-text to-legacy sinhala "ක්‍රීඩාව"     prints the bytes as a C++ literal
//   brisko-legacy-text to-unicode tamil "\xB8\xA1"     prints the Unicode text
//   brisko-legacy-text check sinhala "\x41..."        fails unless the bytes read back and
//                                                     are written again the same
//   brisko-legacy-text tables                         fails unless both built-in tables read
//   brisko-legacy-text variants sinhala IN.txt OUT.inc  a language's texts (VariantsFile.h) as C++
//                                                     initialisers of their bytes, for the build
//
// Without texts on the command line, each line of standard input is one text.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/common/legacy_text/ByteLiteral.h"
#include "game/common/legacy_text/LegacyScripts.h"
#include "tools/legacy_text/VariantsFile.h"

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
      result = !bytes                           ? LegacyCodec::Result{"", "not a C++ string literal: " + error}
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

// Writes `output` only when every text converts, and whole: beside it first,
// then renamed into place, so the build never compiles half a file.
int WriteVariants(LegacyScript script, const std::string& input, const std::string& output) {
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot be read\n";
    return 1;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  const brisko::VariantsFile legacy =
      brisko::ToLegacyVariants(brisko::ReadVariants(contents.str()), brisko::LegacyCodecFor(script));
  for (const std::string& error : legacy.errors) std::cerr << input << ": " << error << "\n";
  if (!legacy.errors.empty()) return 1;
  const std::string temporary = output + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << brisko::VariantsAsCpp(legacy, std::filesystem::path(input).filename().string());
    if (!out.flush()) {
      std::cerr << temporary << ": cannot be written\n";
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, output, error);
  if (error) {
    std::cerr << output << ": " << error.message() << "\n";
    return 1;
  }
  return 0;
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
    command->add_option("script", scriptName, "sinhala or tamil")->required()->check(CLI::IsMember({"sinhala", "tamil"}));
    command->add_option("texts", texts, "the texts; standard input's lines when none");
    return command;
  };
  CLI::App* toLegacy = addConversion("to-legacy", "Unicode (UTF-8) to the legacy bytes, as a C++ literal");
  toLegacy->add_flag("--raw", raw, "print the bytes themselves");
  CLI::App* toUnicode = addConversion("to-unicode", "legacy bytes, given as a C++ literal, to Unicode");
  addConversion("check", "legacy bytes must read back and be written the same");
  CLI::App* tables = app.add_subcommand("tables", "check that both built-in encoding tables read");
  std::string input, output;
  CLI::App* variants = app.add_subcommand("variants", "a language's texts file as C++ initialisers of its bytes");
  variants->add_option("script", scriptName, "sinhala or tamil")->required()->check(CLI::IsMember({"sinhala", "tamil"}));
  variants->add_option("input", input, "the texts, \"Name = text\" a line, in UTF-8")->required();
  variants->add_option("output", output, "the C++ file to write")->required();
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
  if (variants->parsed()) return WriteVariants(script, input, output);
  const Direction direction = toLegacy->parsed()    ? Direction::kToLegacy
                              : toUnicode->parsed() ? Direction::kToUnicode
                                                    : Direction::kCheck;
  return Convert(direction, script, Texts(texts), raw);
}
