/*
 * Finds font files on disk, opens them on first use and keeps them by asset file name. Locate
 * chooses a path both for the default face, opened by the constructor, and for those Get opens
 * later. When a file cannot be opened, Get logs it and hands out the default face, which may
 * itself be null.
 */
#include "engine/desktop/text/FontLibrary.h"

#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/ui/Font.h"

namespace brisko {

std::filesystem::path FontLibrary::Locate(const std::string& assetFile) {
  const std::filesystem::path given(assetFile);
  if (given.is_absolute()) return given;
  const std::filesystem::path inAssets = Files::InAssets(assetFile);
  if (Files::Exists(inAssets)) return inAssets;
  const std::filesystem::path inBuild = std::filesystem::path(BRISKO_BUILD_ASSET_DIR) / given;
  if (Files::Exists(inBuild)) return inBuild;
  for (const PackagedFont& font : kPackagedFonts) {
    if (assetFile == font.assetFile && *font.systemPath != '\0') return font.systemPath;
  }
  // Returned although nothing was found there, so that opening it fails with a path the error can
  // name.
  return inBuild;
}

std::string FontLibrary::MissingFont(std::span<const PackagedFont> fonts) {
  for (const PackagedFont& font : fonts) {
    const std::filesystem::path given(font.assetFile);
    const bool found = Files::Exists(Files::InAssets(font.assetFile)) ||
                       Files::Exists(std::filesystem::path(BRISKO_BUILD_ASSET_DIR) / given) ||
                       (*font.systemPath != '\0' && Files::Exists(font.systemPath));
    // The first font found in none of the three places ends the search, so one message names one
    // package.
    if (!found) {
      return std::string("the ") + font.language + " font " + given.filename().string() +
             " is missing: install the Debian package " + font.package;
    }
  }
  return {};
}

std::string FontLibrary::PackageOf(const std::string& assetFile) {
  for (const PackagedFont& font : kPackagedFonts) {
    if (assetFile == font.assetFile) return font.package;
  }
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
  // The entry is made before the file is opened, and a failed open leaves it null. Later calls
  // then find it and neither retry nor log again.
  auto [it, inserted] = mFaces.try_emplace(font->assetFile());
  if (inserted) {
    std::string error;
    it->second = FontFile::Open(Locate(font->assetFile()), &error);
    if (!it->second) {
      LogWarn("text: " + Explained(error, font->assetFile()) + "; using the default font for " + font->name());
    }
    // Weight is set once, when the face is opened and before an atlas can be built from it.
    for (const PackagedFont& packaged : kPackagedFonts) {
      if (it->second && font->assetFile() == packaged.assetFile) it->second->heavierBy = packaged.heavierBy;
    }
  }
  return it->second ? it->second.get() : mDefault.get();
}

}  // namespace brisko
