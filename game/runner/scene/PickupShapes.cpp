#include "game/runner/scene/PickupShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "game/common/kit/MeshBuilder.h"

namespace brisko {

namespace {

const Color kSilver{0.85f, 0.87f, 0.9f, 1};
const Color kWhite9{0.96f, 0.96f, 0.94f, 1};

glm::mat4 Leaning(Vector3 at, float degrees) {
  return glm::translate(glm::mat4(1), at) * glm::mat4_cast(AngleAxisDegrees(degrees, {1, 0, 0}));
}

}  // namespace

std::shared_ptr<Mesh> PickupShapes::Magnet() {
  MeshBuilder m("MagnetPickup");
  const Color red{0.92f, 0.15f, 0.12f, 1};
  // A U open upwards: two arms on a rounded foot, their ends bare metal.
  for (const float side : {-1.0f, 1.0f}) {
    m.Box({0, side * 0.14f, 0.02f}, {0.12f, 0.1f, 0.26f}, red);
    m.Box({0, side * 0.14f, 0.2f}, {0.125f, 0.105f, 0.1f}, kSilver);
    m.SetPlacement(Leaning({0, side * 0.1f, -0.13f}, side * 40));
    m.Box({0, 0, 0}, {0.12f, 0.1f, 0.14f}, red);
    m.SetPlacement(glm::mat4(1));
  }
  m.Box({0, 0, -0.17f}, {0.12f, 0.14f, 0.08f}, red);
  return m.Finish();
}

std::shared_ptr<Mesh> PickupShapes::Shield() {
  MeshBuilder m("ShieldPickup");
  // A round shield, its white rim standing proud of a blue face, a gold boss.
  m.Ellipsoid({0, 0, 0}, {0.04f, 0.25f, 0.27f}, kWhite9, 3, 14);
  m.Ellipsoid({0, 0, 0}, {0.06f, 0.2f, 0.22f}, {0.15f, 0.45f, 0.95f, 1}, 3, 14);
  m.Ellipsoid({0, 0, 0}, {0.085f, 0.06f, 0.06f}, {1, 0.82f, 0.2f, 1}, 3, 8);
  for (const float side : {-1.0f, 1.0f}) m.Box({-0.06f, side * 0.1f, 0}, {0.02f, 0.03f, 0.24f}, kWhite9);
  return m.Finish();
}

std::shared_ptr<Mesh> PickupShapes::Boost() {
  MeshBuilder m("BoostPickup");
  const Color green{0.35f, 1, 0.25f, 1};
  const Color edge{0.1f, 0.45f, 0.1f, 1};
  // A lightning bolt: down from the top right, across, and down to a point.
  m.SetPlacement(Leaning({0, 0.06f, 0.14f}, 28));
  m.Box({0, 0, 0}, {0.09f, 0.09f, 0.24f}, green);
  m.SetPlacement(glm::mat4(1));
  m.Box({0, 0, 0.01f}, {0.09f, 0.26f, 0.08f}, green);
  m.SetPlacement(Leaning({0, -0.06f, -0.13f}, 28));
  m.Taper({0, 0, -0.1f}, {0.09f, 0.02f}, {0, 0, 0.13f}, {0.09f, 0.1f}, green);
  m.SetPlacement(glm::mat4(1));
  m.Box({0.03f, 0, 0.01f}, {0.05f, 0.3f, 0.1f}, edge);
  return m.Finish();
}

std::shared_ptr<Mesh> PickupShapes::CashMachine() {
  MeshBuilder m("CashMachinePickup");
  const Color body{0.15f, 0.55f, 0.3f, 1};
  // A green cabinet, its screen and keys facing the runner.
  m.Box({0, 0, 0}, {0.3f, 0.36f, 0.56f}, body);
  m.Box({-0.152f, 0, 0.1f}, {0.01f, 0.26f, 0.16f}, {0.5f, 0.95f, 1, 1});
  m.Box({-0.152f, 0, -0.06f}, {0.01f, 0.18f, 0.08f}, kSilver);
  m.Box({-0.152f, 0, -0.16f}, {0.01f, 0.22f, 0.025f}, {0.1f, 0.1f, 0.1f, 1});
  m.Box({0, 0, 0.3f}, {0.32f, 0.38f, 0.04f}, {1, 0.82f, 0.2f, 1});
  return m.Finish();
}

}  // namespace brisko
