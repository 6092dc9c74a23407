/*
 * Derives a camera's zenith, horizon and fog colours from its clear settings and the current
 * RenderSettings, so the result holds only until those change.
 */
#include "engine/render/SkyLook.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace brisko {

namespace {

Color Opaque(Color c, Color dim) { return {c.r * dim.r, c.g * dim.g, c.b * dim.b, 1}; }

}  // namespace

bool SkyLook::plain() const {
  // One and a half 8-bit steps, so channels a single step apart still count as equal.
  constexpr float kStep = 1.5f / 255.0f;
  return std::abs(zenith.r - horizon.r) < kStep && std::abs(zenith.g - horizon.g) < kStep &&
         std::abs(zenith.b - horizon.b) < kStep;
}

SkyLook SkyLook::Of(const Camera& camera) {
  const FogSettings& fog = RenderSettings::fog;
  const Material* sky = RenderSettings::skybox.get();
  SkyLook look;
  look.sky = camera.clearFlags == Camera::Clear::kSky && sky != nullptr;
  if (!look.sky) {
    look.zenith = look.horizon = Opaque(camera.backgroundColor, kWhite);
    look.fog = Opaque(fog.color, kWhite);
    return look;
  }
  // Doubling makes a tint of 0.5 neutral and 0.25 half as bright; a material without the property
  // is not dimmed.
  const Color dim = sky->HasColor("_Tint") ? sky->GetColor("_Tint") * 2.0f : kWhite;
  look.zenith = Opaque(sky->color, dim);
  look.fog = Opaque(fog.color, dim);
  // Without fog the horizon equals the zenith, which makes plain() true.
  look.horizon = fog.enabled ? look.fog : look.zenith;
  return look;
}

}  // namespace brisko
