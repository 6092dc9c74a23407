#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace brisko {

// The characters' colours. Each is one cell of the body's 16 x 16 atlas, so
// a body picks its colours by texture coordinates, and the level themes,
// which show only the atlas's plain corner while the character is faded
// out, turn the whole body into that one colour. Heads take the same
// colours as vertex colours.
enum class Paint : std::uint8_t {
  kSkinLight,
  kSkinTan,
  kSkinBrown,
  kSkinDark,
  kHairBlack,
  kHairBrown,
  kHairBlond,
  kHairAuburn,
  kRed,
  kDarkRed,
  kOrange,
  kYellow,
  kGold,
  kGreen,
  kDarkGreen,
  kTeal,
  kSky,
  kBlue,
  kNavy,
  kDenim,
  kPurple,
  kViolet,
  kPink,
  kWhite,
  kSilver,
  kSteel,
  kGrey,
  kCharcoal,
  kBlack,
  kCyanGlow,
  kBrown,
  kTan,
  kCount
};

inline constexpr int kAtlasCells = 16;

[[nodiscard]] Color PaintColour(Paint paint);
// The middle of its cell in the atlas.
[[nodiscard]] Vector2 PaintUv(Paint paint);
// The colour of the atlas's plain corner (the cells the faded-out look
// samples), unlike every paint so a faded-out body reads as one shape.
[[nodiscard]] Color PlainBodyColour();
// The atlas's cell (column, row from the bottom) inside that plain corner.
[[nodiscard]] bool IsPlainCell(int column, int row);

}  // namespace brisko
