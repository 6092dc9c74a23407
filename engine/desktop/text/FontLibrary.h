#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/desktop/text/FontFile.h"
#include "engine/ui/FontFiles.h"

namespace brisko {

class Font;

// A font the game cannot draw without, and the Debian package it comes from.
struct PackagedFont {
  const char* assetFile;  // as labels name it
  const char* language;
  const char* package;
  const char* systemPath;  // where the package puts it
  // How much heavier its strokes are drawn (FontFile::heavierBy): the
  // Sinhala face's are thin enough to fade at a caption's size.
  float heavierBy = 0;
};

// The font files labels name, opened once each. A label without a font, or
// whose font file cannot be read, is drawn in the default face (the English
// font), so a missing legacy font costs looks, not text. The fonts in
// kPackagedFonts are checked at start (MissingFont): without them there is
// no text at all.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFontFile = FontFiles::kEnglish;
  // The legacy fonts the build puts in its asset folder: the Sinhala one it
  // makes from fonts-lklug-sinhala, and fonts-taml-tscu's TSCu_Paranar.
  static constexpr const char* kSinhalaFontFile = FontFiles::kSinhala;
  static constexpr const char* kTamilFontFile = FontFiles::kTamil;
  static constexpr PackagedFont kPackagedFonts[] = {
      {kDefaultFontFile, "English", "fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {kSinhalaFontFile, "Sinhala", "fonts-lklug-sinhala", "", 0.04f},  // made by the build
      {kTamilFontFile, "Tamil", "fonts-taml-tscu", "/usr/share/fonts/truetype/fonts-taml-tscu/TSCu_Paranar.ttf"},
  };
  // The Debian package a font of the build comes from; empty for any other file.
  [[nodiscard]] static std::string PackageOf(const std::string& assetFile);

  // The start-up error for the first of `fonts` that is nowhere to be
  // found ("the English font ... is missing: install the Debian package
  // ..."), or "" when all are there.
  [[nodiscard]] static std::string MissingFont(std::span<const PackagedFont> fonts = kPackagedFonts);

  FontLibrary();
  // The face for `font`; nullptr only when not even the default face opens.
  const FontFile* Get(const Font* font);
  [[nodiscard]] const FontFile* defaultFace() const { return mDefault.get(); }

  // Where a font's asset file is looked for: the asset folder, the build's
  // own, then where its Debian package installs it.
  [[nodiscard]] static std::filesystem::path Locate(const std::string& assetFile);

 private:
  std::unique_ptr<FontFile> mDefault;
  std::map<std::string, std::unique_ptr<FontFile>> mFaces;  // by asset file; null: unreadable
};

}  // namespace brisko
