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
// The pixel sizes baked. Every size up to 24, where FreeType's hinting
// thins small strokes in ways scaling cannot copy; above, neighbours at
// most a third apart, so a size between is scaled down by less than a
// quarter. The top is the largest the renderer asks for
// (TextAtlasCache::kMaxPixelSize). The big sizes are most of the package.
inline constexpr int kBakedPixelSizes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};

bool WriteGlyphAtlases(const std::filesystem::path& path, const std::vector<GlyphAtlas>& atlases,
                       std::string* error = nullptr);
// Nothing, and why in `error`, when the file is missing, cut short or not an atlas file.
std::optional<std::vector<GlyphAtlas>> ReadGlyphAtlases(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace brisko
