#pragma once

#include <string>
#include <utility>

namespace brisko {

// A typeface file in the asset folder. Texts are 8-bit: for the legacy
// Sinhala and Tamil fonts each byte is a glyph code of that font, so a back
// end maps bytes to glyphs directly and never decodes them as UTF-8.
class Font {
 public:
  Font(std::string name, std::string assetFile) : mName(std::move(name)), mAssetFile(std::move(assetFile)) {}
  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] const std::string& assetFile() const { return mAssetFile; }

 private:
  std::string mName;
  std::string mAssetFile;
};

}  // namespace brisko
