#pragma once

namespace brisko {

class Scene;
class TextureAnimator;
struct RunnerMaterials;
struct RunnerRig;

// The ground, the two billboards, the environment particles and the look
// controller (TextureAnimator) that themes them, the sky, the track and
// the character.
TextureAnimator& AddRunnerLandscape(Scene& scene, const RunnerMaterials& m, const RunnerRig& rig);

}  // namespace brisko
