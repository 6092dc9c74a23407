#pragma once

#include <vector>

namespace brisko {

class GameObject;
class Scene;

// The character panel's 3D stage: a camera that clears to the menu's
// backdrop colour (the interface draws over it) and the six characters the
// runner uses, one model per character id, each out of view until the panel
// shows it. A model stands upright, turned three-quarters to the viewer.
std::vector<GameObject*> AddCharacterStage(Scene& scene);

}  // namespace brisko
