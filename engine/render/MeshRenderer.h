#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace brisko {

// Draws a mesh with a material at its object's transform, for cameras whose
// culling mask includes the object's layer. Disabled or on an inactive
// object, it draws nothing.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisko
