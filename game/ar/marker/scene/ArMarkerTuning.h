#pragma once

#include "engine/core/Math.h"

namespace brisko::ar_marker_tuning {

// The board: the marker object is kMarkerScale scene units wide, a board
// unit (under mainGame) is kMarkerScale * kBoardScale of them, so the
// printed marker spans about -7..7 board units. The run goes along x (the
// ground scrolls towards +x, where the character stands), the two lanes
// lie across it in z. Speeds are in scene units a second.
inline constexpr float kMarkerScale = 10;
inline constexpr float kBoardScale = 0.07f;
inline constexpr float kLaneZ = 1.2f;
inline constexpr float kCharacterX = 5;
inline constexpr float kSpawnX = -7.5f;
inline constexpr float kCleanUpX = 7.8f;       // behind the character
inline constexpr float kFarCleanUpX = -10.5f;  // beyond the spawn anchors: a bomb that met nothing
// The ground holder is 2 scene units to its unit: the recycle rule puts a
// piece half its volume's world width behind the other, which is then one
// piece's spacing in the holder's units.
// A piece passing kGroundSpacing is recycled, so the two always cover
// -kGroundSpacing..kGroundSpacing holder units: +-6 scene units.
inline constexpr float kGroundHolderScale = 2 / (kMarkerScale * kBoardScale);
inline constexpr float kGroundSpacing = 3.0f;  // holder units, = half the volume's world width
inline constexpr float kGroundWidth = 6.8f;    // across the lanes, board units

// A device camera's picture in a landscape window is shown this much
// closer (ARCameraView::landscapeZoom), about as the simulated one is, or
// the board sits small in the middle. The board's corners are kept in view
// (ARCameraView::keepInView): a portrait screen covered by the picture cuts
// its spawn end off when the camera is near the marker.
inline constexpr float kLandscapeZoom = 1.3f;

// Layers: what meets what (the builder sets the matrix).
inline constexpr int kLayerPlayer = 9;
inline constexpr int kLayerSpawned = 10;
inline constexpr int kLayerGround = 11;
inline constexpr int kLayerCleanUp = 12;
inline constexpr int kLayerThrown = 13;

}  // namespace brisko::ar_marker_tuning
