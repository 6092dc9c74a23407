#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "frontend/text/FontFile.h"

namespace brisko {

class Font;

// The font files labels name, opened once each. A label without a font, or
// whose font file cannot be read, is drawn in the default face (the English
// font shipped in the asset folder), so a missing file costs looks, not text.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFontFile = "fonts/DejaVuSans.ttf";
  // The legacy fonts the build puts in its asset folder: the Sinhala one it
  // makes from fonts-lklug-sinhala, and fonts-taml-tscu's TSCu_Paranar.
  static constexpr const char* kSinhalaFontFile = "fonts/Sinhala.ttf";
  static constexpr const char* kTamilFontFile = "fonts/Tamil.ttf";
  // The Debian package a font of the build comes from; empty for any other file.
  [[nodiscard]] static std::string PackageOf(const std::string& assetFile);

  FontLibrary();
  // The face for `font`; nullptr only when not even the default face opens.
  const FontFile* Get(const Font* font);
  [[nodiscard]] const FontFile* defaultFace() const { return mDefault.get(); }

  // Where a font's asset file is looked for: the asset folder, then the build's own.
  [[nodiscard]] static std::filesystem::path Locate(const std::string& assetFile);

 private:
  std::unique_ptr<FontFile> mDefault;
  std::map<std::string, std::unique_ptr<FontFile>> mFaces;  // by asset file; null: unreadable
};

}  // namespace brisko
