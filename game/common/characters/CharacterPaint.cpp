/*
 * Ties each paint to a colour and an atlas cell through one number, its place in the enum. The
 * atlas and the body's texture coordinates both rely on that numbering. The 32 paints fill rows 0
 * and 1, well clear of the plain corner in rows 14 and 15.
 */
#include "game/common/characters/CharacterPaint.h"

#include <array>

namespace brisko {

namespace {

// In the enum's order. A paint added without a colour here would still compile, and would get a
// default one.
constexpr std::array<Color, static_cast<size_t>(Paint::kCount)> kColours = {{
    {0.96f, 0.8f, 0.66f, 1},  {0.85f, 0.63f, 0.45f, 1}, {0.62f, 0.42f, 0.27f, 1}, {0.4f, 0.26f, 0.17f, 1},
    {0.1f, 0.08f, 0.08f, 1},  {0.38f, 0.22f, 0.12f, 1}, {0.95f, 0.8f, 0.38f, 1},  {0.62f, 0.25f, 0.12f, 1},
    {0.88f, 0.16f, 0.14f, 1}, {0.5f, 0.08f, 0.1f, 1},   {1.0f, 0.55f, 0.1f, 1},   {1.0f, 0.86f, 0.15f, 1},
    {0.95f, 0.72f, 0.2f, 1},  {0.2f, 0.72f, 0.3f, 1},   {0.1f, 0.38f, 0.18f, 1},  {0.1f, 0.65f, 0.65f, 1},
    {0.45f, 0.75f, 1.0f, 1},  {0.15f, 0.4f, 0.9f, 1},   {0.1f, 0.14f, 0.38f, 1},  {0.25f, 0.38f, 0.62f, 1},
    {0.55f, 0.2f, 0.75f, 1},  {0.35f, 0.12f, 0.55f, 1}, {1.0f, 0.45f, 0.7f, 1},   {0.97f, 0.97f, 0.97f, 1},
    {0.78f, 0.8f, 0.85f, 1},  {0.48f, 0.54f, 0.62f, 1}, {0.5f, 0.5f, 0.5f, 1},    {0.2f, 0.21f, 0.24f, 1},
    {0.06f, 0.06f, 0.07f, 1}, {0.4f, 1.0f, 1.0f, 1},    {0.45f, 0.28f, 0.14f, 1}, {0.8f, 0.68f, 0.48f, 1},
}};

// The faded-out look samples the atlas from u 0.03125 to 0.09375 and
// v 0.90625 to 0.96875: the corner two cells wide and two high.
constexpr int kPlainColumns = 2;
constexpr int kPlainFirstRow = kAtlasCells - 2;

}  // namespace

Color PaintColour(Paint paint) { return kColours[static_cast<size_t>(paint)]; }

// For paint 19, column 3 and row 1 give (3.5 / 16, 1.5 / 16), or (0.21875, 0.09375); the half
// keeps the sample away from the cell's edges.
Vector2 PaintUv(Paint paint) {
  const int index = static_cast<int>(paint);
  const float cell = 1.0f / kAtlasCells;
  return {(static_cast<float>(index % kAtlasCells) + 0.5f) * cell,
          (static_cast<float>(index / kAtlasCells) + 0.5f) * cell};
}

Color PlainBodyColour() { return {0.72f, 0.78f, 0.9f, 1}; }

bool IsPlainCell(int column, int row) { return column < kPlainColumns && row >= kPlainFirstRow; }

}  // namespace brisko
