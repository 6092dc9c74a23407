#pragma once

#include <array>

namespace brisko {

class ARCameraView;
class AR_Obstacle;
class Camera;
class Faller;
class ParticleEmitter;
class Scene;
class TriGameController;
class Transform;

// The shooter's playfield, standing upright on the printed marker: four
// spawn hatches in a row, sixteen fallers in four groups on collision
// layer 8, the wave's warning effect, the hit and landing effects, and the
// camera that looks at it through the AR camera.
struct ShooterField {
  std::array<Faller*, 16> fallers{};
  std::array<AR_Obstacle*, 4> hatches{};
  ParticleEmitter* warning = nullptr;
  std::array<ParticleEmitter*, 8> effects{};  // 0-3 hits, 4-7 landings
  Camera* camera = nullptr;
  ARCameraView* arCamera = nullptr;
};

ShooterField AddShooterField(Scene& scene, TriGameController& game);

}  // namespace brisko
