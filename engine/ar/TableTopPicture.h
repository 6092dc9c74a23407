#pragma once

#include <cstdint>
#include <vector>

#include "engine/ar/CameraIntrinsics.h"
#include "engine/ar/MarkerPose.h"

namespace brisko {

class Texture;

// The printed sheet's code as cells, row 0 at the sheet's far edge (+z in
// the marker's frame): 1 for ink. `cells` across; the black square covers
// the middle `markerCells` of them (the rest is the sheet's white margin).
struct MarkerFace {
  int cells = 0;
  int markerCells = 0;
  std::vector<std::uint8_t> ink;  // cells x cells, row by row

  [[nodiscard]] bool valid() const {
    return cells > 0 && markerCells > 0 && markerCells <= cells &&
           ink.size() == static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells);
  }
  // A black border round a fixed 4 x 4 code, with a one-cell white margin:
  // what the desktop shows when no tracker supplies the real code.
  [[nodiscard]] static MarkerFace StandIn();
};

// What a phone held over a wooden table sees: planks running away from the
// viewer, lit by a lamp above, the far edge of the table and the room
// beyond; with `face`, the printed sheet with the marker on it, lying at
// the marker's place. Paints the whole picture (rows bottom-up).
void PaintTableTop(Texture& picture, const CameraIntrinsics& lens, const MarkerPose& pose, const MarkerFace* face);

}  // namespace brisko
