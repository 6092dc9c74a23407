#pragma once

#include <filesystem>
#include <string>

#include <opencv2/core/mat.hpp>

#include "engine/ar/TableTopPicture.h"

namespace brisko {

// The marker the game is played over: ArUco marker 0 of the 4x4 dictionary
// of 50 (a 4x4 code inside a black border; any of the 50 would do, this one
// is ours). Other markers of the dictionary are ignored.
inline constexpr int kPrintedMarkerId = 0;

// The marker as it is printed: black on white, `markerPixels` wide, with a
// white margin of a sixth of that on each side (a tracker needs the light
// edge around the black border). Single channel.
[[nodiscard]] cv::Mat PrintedMarkerImage(int markerPixels = 600);
// The margin of PrintedMarkerImage in pixels.
[[nodiscard]] constexpr int PrintedMarkerMargin(int markerPixels) { return markerPixels / 6; }

// The printed sheet as cells (one per code bit, the white margin one cell
// wide), for a simulated camera to show the real code.
[[nodiscard]] MarkerFace PrintedMarkerFace();

// Writes the printed marker as a PNG file; false and a reason when it cannot.
bool WritePrintedMarker(const std::filesystem::path& path, std::string* error, int markerPixels = 600);

}  // namespace brisko
