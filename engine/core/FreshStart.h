#pragma once

namespace brisko {

// Process-wide values as a freshly started program has them: statics that
// a run, a player's choices or a back end installed for a while leave
// behind (the clock, the screen size, the installed AR camera, review mode,
// the game mode). Their owner registers how to put them back, next to
// where they are defined, so the reset is linked whenever they are. The
// tests run every reset after each test, as if each had a process of its
// own. Returns true, for use as a static initialiser.
bool ResetForFreshStart(void (*reset)());

// Every registered reset, then the per-scene ones (PerSceneState.h).
void ResetToFreshStart();

}  // namespace brisko
