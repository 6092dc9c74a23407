/*
 * Swaps one camera's fog into the global RenderSettings::fog for the length of its render.
 * OnPreRender saves the global values in the lowercase fields before writing the capitalised ones,
 * and OnPostRender writes the saved ones back, so the two must run as a pair.
 */
#include "game/runner/controls/CameraFog.h"

#include "engine/render/RenderSettings.h"

namespace brisko {

void CameraFog::OnPreRender() {
  FogSettings& fog = RenderSettings::fog;
  enabled = fog.enabled;
  startDistance = fog.startDistance;
  endDistance = fog.endDistance;
  mode = static_cast<int>(fog.mode);
  density = fog.density;
  color = fog.color;

  fog.enabled = Enabled;
  fog.startDistance = StartDistance;
  fog.endDistance = EndDistance;
  fog.mode = static_cast<FogMode>(Mode);
  fog.density = Density;
  fog.color = Color;
}

void CameraFog::OnPostRender() {
  FogSettings& fog = RenderSettings::fog;
  fog.enabled = enabled;
  fog.startDistance = startDistance;
  fog.endDistance = endDistance;
  fog.mode = static_cast<FogMode>(mode);
  fog.density = density;
  fog.color = color;
}

}  // namespace brisko
