#pragma once

namespace brisko {

class Scene;

// Lays a canvas of the game's backdrop colour over everything in `scene`
// that fades away in its first 0.3 s (ScreenFade), so a scene change fades
// through that colour rather than cutting. It takes no presses.
void AddArrivalFade(Scene& scene);

}  // namespace brisko
