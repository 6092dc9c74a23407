/*
 * Holds the scene-wide look in static storage and registers Reset to restore the defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/PerSceneState.h"

namespace brisko {
namespace {
// Shared by the initial value and Reset, so the two cannot drift apart.
constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.4f, 1};
}  // namespace

FogSettings RenderSettings::fog;
std::shared_ptr<Material> RenderSettings::skybox;
Color RenderSettings::ambientLight = kDefaultAmbient;
DirectionalLight RenderSettings::sun;
Vector3 RenderSettings::up{0, 1, 0};

void RenderSettings::Reset() {
  fog = FogSettings{};
  skybox.reset();
  ambientLight = kDefaultAmbient;
  sun = DirectionalLight{};
  up = {0, 1, 0};
}

namespace {
// Exists for its initialiser, which registers Reset during static initialisation.
[[maybe_unused]] const bool kLookResetWithEachScene = ResetWithEachScene(&RenderSettings::Reset);
}  // namespace

}  // namespace brisko
