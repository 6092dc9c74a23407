// FontFile in the browser, which has no FreeType: a font is the file of
// glyph atlases the build baked from it (tools/font_atlas), FONT.atlas beside
// where FONT.ttf would be, and an atlas of any size is scaled from the
// nearest larger baked one (AtlasResampler).
#include <vector>

#include "engine/desktop/text/AtlasResampler.h"
#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/FontLibrary.h"
#include "engine/desktop/text/GlyphAtlasFile.h"
#include "engine/device/Files.h"

namespace brisko {

struct FontFile::Handles {
  std::vector<GlyphAtlas> ladder;
};

FontFile::FontFile(std::unique_ptr<Handles> handles) : mHandles(std::move(handles)) {}
FontFile::~FontFile() = default;

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& path, std::string* error) {
  // Beside the font, or in the page's asset fonts when the font was looked
  // for where its Debian package puts it (the page has no such folder).
  std::filesystem::path baked = path;
  for (const PackagedFont& font : FontLibrary::kPackagedFonts) {
    if (path == font.systemPath) baked = Files::InAssets(font.assetFile);
  }
  baked.replace_extension(".atlas");
  auto ladder = ReadGlyphAtlases(baked, error);
  if (!ladder) return nullptr;
  if (ladder->empty()) {
    if (error) *error = baked.string() + ": no atlases";
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  handles->ladder = std::move(*ladder);
  std::unique_ptr<FontFile> font(new FontFile(std::move(handles)));
  font->mFamily = path.stem().string();
  return font;
}

GlyphAtlas FontFile::BuildAtlas(int pixelSize, int outlinePixels) const {
  return ResampleAtlas(mHandles->ladder, pixelSize, outlinePixels);
}

}  // namespace brisko
