/*
 * Adds one text line to a panel, and only when the AR backend in use is the simulated one with
 * `onlyTable` set.
 */
#include "game/common/kit/SimulatedTableNote.h"

#include "engine/ar/ARCamera.h"
#include "engine/ar/SimulatedARBackend.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

void AddSimulatedTableNote(UiKit& kit, Transform& panel, Vector2 anchor) {
  // The pointer cast gives null for another kind of backend, so it must be tested before the flag
  // is read.
  const auto* table = dynamic_cast<const SimulatedARBackend*>(&ARCamera::Backend());
  if (table == nullptr || !table->onlyTable) return;
  kit.AddLabel(panel, {.name = "SimulatedTableNote",
                       .anchor = anchor,
                       .size = {900, 130},
                       .key = TextKey::kArSimulatedTableOnly,
                       .fontSize = 36,
                       .overScene = true});
}

}  // namespace brisko
