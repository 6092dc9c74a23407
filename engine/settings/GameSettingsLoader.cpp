/*
 * Turns TOML text into a filled GameSettings or a single error message. Loading reads the whole
 * file into memory and hands the text to parsing, which builds a table and passes it to Read.
 * There each setting goes through a SettingsReader, which records the key as known, checks the
 * value and copies it out. The reader keeps the first problem, and later reads then leave their
 * targets alone, so the order of the calls decides which problem is reported. The search for
 * unknown keys has to come last.
 */
#include "engine/settings/GameSettingsLoader.h"

#include "engine/settings/KnownSettings.h"

#include <toml++/toml.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace brisko {
namespace {

// Plain ranges do not depend on the locale, and the bytes of an accented letter fall outside them,
// so such a letter is refused.
bool IsLowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAlnum(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// An empty text passes, so the callers pair this with a check of the size.
bool AllOf(std::string_view text, const std::function<bool(char)>& accept) {
  for (char c : text) {
    if (!accept(c)) return false;
  }
  return true;
}

bool IsHttpUrl(std::string_view text) {
  return (text.starts_with("http://") && text.size() > 7) || (text.starts_with("https://") && text.size() > 8);
}

// Reads settings one key at a time and keeps the first problem found.
class SettingsReader {
 public:
  SettingsReader(const toml::table& root, std::string_view source) : mRoot(root), mSource(source) {}

  bool Failed() const { return !mError.empty(); }
  const std::string& Error() const { return mError; }

  // After every key is read: a key of [game] that none of them named fails.
  void RefuseUnknownKeys() {
    // An earlier problem stands. A misspelt key leaves its proper name missing, and that is then
    // the message reported.
    if (Failed()) return;
    if (auto problem = mKnown.FindUnknown(mRoot, "game")) mError = mSource + ": " + *problem;
  }

  // A text that passes `check`; `expected` says what a valid one looks like.
  void Text(std::string_view key, std::string& out, const std::function<bool(std::string_view)>& check,
            std::string_view expected) {
    mKnown.Add(key);
    if (Failed()) return;
    auto node = mRoot.at_path(key);
    if (!node) return Fail(key, "is missing");
    const auto* text = node.as_string();
    // Nothing is converted: an unquoted number in the file is not a string node and fails here.
    if (text == nullptr) return Fail(key, "must be a text");
    if (!check(text->get())) return Fail(key, std::string("must be ").append(expected));
    out = text->get();
  }

  void Flag(std::string_view key, bool& out) {
    mKnown.Add(key);
    if (Failed()) return;
    auto node = mRoot.at_path(key);
    // A missing flag is an error, so the default in GameSettings never stands in for it.
    if (!node) return Fail(key, "is missing");
    const auto* flag = node.as_boolean();
    if (flag == nullptr) return Fail(key, "must be true or false");
    out = flag->get();
  }

  void BaseAddress(std::string_view key, std::string& out) {
    // Request paths bring their own leading "/", so an address ending in one would give a double
    // slash when the two are joined.
    Text(
        key, out, [](std::string_view t) { return IsHttpUrl(t) && !t.ends_with('/'); },
        "an http:// or https:// address without a trailing \"/\"");
  }

  void Path(std::string_view key, std::string& out) {
    Text(
        key, out, [](std::string_view t) { return t.size() > 1 && t.starts_with('/'); }, "a path starting with \"/\"");
  }

  void Salt(std::string_view key, std::string& out, std::size_t length) {
    Text(
        key, out, [length](std::string_view t) { return t.size() == length && AllOf(t, IsLowerAlnum); },
        std::to_string(length) + " lower-case letters or digits");
  }

  void NonEmpty(std::string_view key, std::string& out) {
    Text(
        key, out, [](std::string_view t) { return !t.empty(); }, "a non-empty text");
  }

 private:
  void Fail(std::string_view key, std::string_view problem) {
    mError = std::string(mSource) + ": setting \"" + std::string(key) + "\" " + std::string(problem);
  }

  // Held by reference: the table has to outlive the reader, as it does in Read.
  const toml::table& mRoot;
  std::string mSource;
  // Empty means no problem so far; Failed() relies on that.
  std::string mError;
  KnownSettings mKnown;
};

bool IsTwoSegmentPath(std::string_view t) {
  if (!t.starts_with('/') || t.ends_with('/')) return false;
  // For "/a/b" the second slash is at 2 and none follows from 3 on, so it passes. "/a" has no
  // second slash, "//b" has it at 1, which leaves the first segment empty, and "/a/b/c" has a
  // third; all of these fail.
  auto second = t.find('/', 1);
  return second != std::string_view::npos && second > 1 && t.find('/', second + 1) == std::string_view::npos;
}

GameSettingsResult Read(const toml::table& root, std::string_view source) {
  GameSettings s;
  SettingsReader r(root, source);

  r.BaseAddress("game.URL_TXT", s.URL_TXT);
  r.BaseAddress("game.URL_TXT_Debug", s.URL_TXT_Debug);
  r.BaseAddress("game.URL_TXT_Review", s.URL_TXT_Review);
  r.Text("game.HealthPath", s.HealthPath, IsTwoSegmentPath, "a path of two segments, like \"/a/b\"");
  r.NonEmpty("game.CorporateUssdCode", s.CorporateUssdCode);
  r.Flag("game.validationEnabled", s.validationEnabled);
  r.Text("game.WebPage", s.WebPage, IsHttpUrl, "an http:// or https:// address");

  r.Salt("game.signing.SaltA", s.SaltA, 15);
  r.Salt("game.signing.SaltB", s.SaltB, 13);
  r.Salt("game.signing.SaltC", s.SaltC, 11);
  r.Salt("game.signing.SaltD", s.SaltD, 17);
  r.Salt("game.signing.SaltE", s.SaltE, 14);
  r.Salt("game.signing.SaltF", s.SaltF, 16);
  r.Salt("game.signing.SaltG", s.SaltG, 13);
  r.Salt("game.signing.SaltH", s.SaltH, 13);
  r.Salt("game.signing.SaltI", s.SaltI, 11);
  r.Text(
      "game.signing.SaveHashPrefix", s.SaveHashPrefix,
      [](std::string_view t) { return t.size() == 34 && AllOf(t, [](char c) { return IsAlnum(c) || c == '.'; }); },
      "34 letters, digits or \".\"");
  r.Text(
      "game.signing.SaveHashSuffix", s.SaveHashSuffix,
      [](std::string_view t) {
        return t.size() == 31 && AllOf(t, [](char c) { return IsAlnum(c) || c == '-' || c == '_'; });
      },
      "31 letters, digits, \"-\" or \"_\"");

  r.BaseAddress("game.prize_draw.host", s.prizeDraw.host);
  r.Path("game.prize_draw.getInfo", s.prizeDraw.getInfo);
  r.Path("game.prize_draw.getNumbers", s.prizeDraw.getNumbers);
  r.Path("game.prize_draw.checkPrizes", s.prizeDraw.checkPrizes);
  r.Path("game.prize_draw.largePrizeRedeem", s.prizeDraw.largePrizeRedeem);
  r.Path("game.prize_draw.smallPrizeReload", s.prizeDraw.smallPrizeReload);
  r.Path("game.prize_draw.smallPrizeCash", s.prizeDraw.smallPrizeCash);

  r.Text(
      "game.sdk.AttributionDevKey", s.AttributionDevKey,
      [](std::string_view t) { return t.size() == 22 && AllOf(t, IsLetter); }, "22 letters");
  r.NonEmpty("game.sdk.AppId", s.AppId);
  r.NonEmpty("game.sdk.AttributionCallbackReceiver", s.AttributionCallbackReceiver);

  // The list of known keys is complete only here. A setting whose read came after this call would
  // be refused as unknown whenever the file contains it.
  r.RefuseUnknownKeys();
  if (r.Failed()) return {std::nullopt, r.Error()};
  return {std::move(s), {}};
}

}  // namespace

GameSettingsResult ParseGameSettings(std::string_view tomlText, std::string_view sourceName) {
  try {
    // The table lives until Read returns. The settings hold copies of its texts, so nothing in the
    // result points into it.
    toml::table root = toml::parse(tomlText, sourceName);
    return Read(root, sourceName);
  } catch (const toml::parse_error& e) {
    // This type derives from std::exception, so its handler has to come first for the line and
    // column to be reported.
    const auto& where = e.source().begin;
    std::ostringstream message;
    message << sourceName << ": not a readable settings file (line " << where.line << ", column " << where.column
            << "): " << e.description();
    return {std::nullopt, message.str()};
  } catch (const std::exception& e) {
    return {std::nullopt, std::string(sourceName) + ": cannot read settings: " + e.what()};
  }
}

GameSettingsResult LoadGameSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, file.string() + ": cannot open the settings file"};
  std::ostringstream text;
  // An empty file gives an empty text, which is valid TOML; the first setting read is then
  // reported as missing.
  text << in.rdbuf();
  if (in.bad()) return {std::nullopt, file.string() + ": cannot read the settings file"};
  return ParseGameSettings(text.str(), file.string());
}

}  // namespace brisko
