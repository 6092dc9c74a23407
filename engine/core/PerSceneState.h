#pragma once

namespace brisko {

// Process-wide values that belong to the scene on show: the layer matrix,
// fog and sky, input queued for the old scene, a screenshot asked for, the
// task being resumed. Their owner registers a reset in the source file that
// defines them (so it is linked whenever they are); SceneManager runs every
// reset after the old scene is destroyed and before the new one is built.
// Returns true, for use as a static initialiser.
bool ResetWithEachScene(void (*reset)());
void ResetPerSceneState();

}  // namespace brisko
