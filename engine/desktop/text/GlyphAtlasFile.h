#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/text/GlyphAtlas.h"

namespace brisko {

// A font's glyph atlases rendered ahead of time at a ladder of pixel sizes,
// for a build without FreeType (the browser's): tools/font_atlas writes one
// file a font, and the browser's FontFile reads it back. Atlases are kept
// without outlines; those are grown from the glyphs when drawn.
// The layout is the atlases in order, each its sizes, metrics, 256 glyphs
// and coverage bytes, little-endian, after a magic word and a count.
bool WriteGlyphAtlases(const std::filesystem::path& path, const std::vector<GlyphAtlas>& atlases,
                       std::string* error = nullptr);
// Nothing, and why in `error`, when the file is missing, cut short or not an atlas file.
std::optional<std::vector<GlyphAtlas>> ReadGlyphAtlases(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace brisko
