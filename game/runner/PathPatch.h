#pragma once

#include "engine/core/Component.h"

namespace brisko {

// One prebuilt track piece, modelled about the loop's origin so that, placed
// there with the right mirroring, it covers a twelfth of the loop.
class PathPatch : public Component {
 public:
  int ID = 0;
  // Authoring data of the piece; the running game does not read it.
  int PathData = 0;

  // Hides the piece far from the loop.
  void ResetPatch();
};

}  // namespace brisko
