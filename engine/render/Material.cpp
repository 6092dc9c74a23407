/*
 * Keeps named colours in a list searched from the front, while "_Color" goes to the public color
 * field, so setting either one changes both.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace brisko {

namespace {
constexpr std::string_view kMainColor = "_Color";
}

void Material::SetColor(std::string_view property, Color value) {
  if (property == kMainColor) {
    color = value;
    return;
  }
  for (auto& [name, c] : mColors) {
    if (name == property) {
      c = value;
      return;
    }
  }
  // Reached only for a new name, so names stay unique; "_Color" never gets here and is absent from
  // colorProperties().
  mColors.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
  if (property == kMainColor) return color;
  for (const auto& [name, c] : mColors) {
    if (name == property) return c;
  }
  return kWhite;
}

bool Material::HasColor(std::string_view property) const {
  return property == kMainColor ||
         std::any_of(mColors.begin(), mColors.end(), [&](const auto& p) { return p.first == property; });
}

}  // namespace brisko
