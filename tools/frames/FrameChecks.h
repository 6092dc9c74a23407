#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"
#include "tools/frames/FramePixels.h"

namespace brisko {

// What a broken frame shows, looked for in a captured one: one colour over
// most of it (a black or blank screen, a sky with nothing before it), two
// flat halves meeting at a seam (the world's end in view), and text that
// does not stand out from what is behind it.
namespace frame_checks {

// More of the frame than this in one colour is a broken frame.
inline constexpr float kMostOfTheFrame = 0.75f;
// Both sides of a seam this flat (share in one colour), and this different.
inline constexpr float kFlatHalf = 0.9f;
inline constexpr float kDifferentHalves = 0.08f;
// The least contrast ratio between a text's light and dark ends (large text, 3:1).
inline constexpr float kLegibleContrast = 3.0f;

// In a frame of the run, the band above the horizon and below the
// heads-up display (rows 28% to 48% from the top) holds the landscape: an
// empty world (sky and mist alone) makes next to no edges there.
inline constexpr float kLandscapeTop = 0.28f;
inline constexpr float kLandscapeBottom = 0.48f;
inline constexpr float kEdgeStep = 0.02f;
inline constexpr float kLandscapeEdges = 0.014f;

struct Dominant {
  Color color;
  float share = 0;  // of the region's pixels within a small tolerance of `color`
};
// The region's most common colour and how much of it that colour covers.
[[nodiscard]] Dominant DominantColour(const FramePixels& frame, const ScreenRect& region);

// The contrast ratio (1 to 21) between the brightest and darkest ends of a
// region (the top and bottom 0.2% of its pixels by relative luminance), so
// thin strokes and a glyph's rim count while a few stray pixels do not.
[[nodiscard]] float Contrast(const FramePixels& frame, const ScreenRect& region);

// The share of a region's pixels that differ from their right-hand
// neighbour by more than `step` in a channel: near 0 for a flat colour or a
// smooth gradient (sky, mist), more where shapes stand in front of them.
[[nodiscard]] float EdgeShare(const FramePixels& frame, const ScreenRect& region, float step);

// A fault when a frame of the run shows no landscape above its horizon; empty when it does.
[[nodiscard]] std::string EmptyLandscape(const FramePixels& frame);

// A text to be read, and where it is on the screen.
struct Text {
  std::string name;
  ScreenRect rect;
};

// The faults found, in words; none for a good frame. A screen of the
// interface alone (a menu on its backdrop) may be mostly one colour.
// `overTexts` are what turns or slides over the screen (a spinner) and must
// leave every text clear.
[[nodiscard]] std::vector<std::string> Faults(const FramePixels& frame, const std::vector<Text>& texts,
                                              bool interfaceOnly = false, const std::vector<ScreenRect>& overTexts = {});

}  // namespace frame_checks
}  // namespace brisko
