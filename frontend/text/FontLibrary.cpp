/*
 * Turns the font a label names into an opened face and keeps the result per asset file. The
 * constructor opens the default face, and Get hands that out whenever a font is missing or
 * unreadable. Locate settles the path for both, and PackageOf only adds a hint to the logged
 * error.
 */
#include "frontend/text/FontLibrary.h"

#include "platform/device/Files.h"
#include "platform/log/Log.h"
#include "platform/ui/Font.h"

namespace brisko {

std::filesystem::path FontLibrary::Locate(const std::string& assetFile) {
  const std::filesystem::path given(assetFile);
  if (given.is_absolute()) return given;
  const std::filesystem::path inAssets = Files::InAssets(assetFile);
  if (Files::Exists(inAssets)) return inAssets;
  // Returned without an existence check, so a file missing from both folders shows up as a failed
  // open with its error.
  return std::filesystem::path(BRISKO_BUILD_ASSET_DIR) / given;
}

std::string FontLibrary::PackageOf(const std::string& assetFile) {
  if (assetFile == kDefaultFontFile) return "fonts-dejavu-core";
  if (assetFile == kSinhalaFontFile) return "fonts-lklug-sinhala";
  if (assetFile == kTamilFontFile) return "fonts-taml-tscu";
  return "";
}

namespace {

// "cannot read the font X (from the Debian package P, which the build needs)".
std::string Explained(const std::string& error, const std::string& assetFile) {
  const std::string package = FontLibrary::PackageOf(assetFile);
  return package.empty() ? error : error + " (from the Debian package " + package + ", which the build needs)";
}

}  // namespace

FontLibrary::FontLibrary() {
  std::string error;
  mDefault = FontFile::Open(Locate(kDefaultFontFile), &error);
  if (!mDefault) LogError("text: no default font: " + Explained(error, kDefaultFontFile));
}

const FontFile* FontLibrary::Get(const Font* font) {
  if (font == nullptr || font->assetFile().empty()) return mDefault.get();
  // A new name starts as a null entry. A failed open leaves it null, so the file is neither opened
  // nor warned about again.
  auto [it, inserted] = mFaces.try_emplace(font->assetFile());
  if (inserted) {
    std::string error;
    it->second = FontFile::Open(Locate(font->assetFile()), &error);
    if (!it->second) {
      LogWarn("text: " + Explained(error, font->assetFile()) + "; using the default font for " + font->name());
    }
  }
  return it->second ? it->second.get() : mDefault.get();
}

}  // namespace brisko
