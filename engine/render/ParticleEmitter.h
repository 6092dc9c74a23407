#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace brisko {

// A simple particle effect: particles leave the object's position along its
// forward axis (spread out in a cone), move in a straight line with gravity
// and die at the end of their lifetime. The pool holds `maxParticles` and is
// sized once when the emitter wakes, so a playing effect never allocates.
// Particles live in world space and move with scaled frame time.
class ParticleEmitter : public Component {
 public:
  struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = kWhite;
  };

  int maxParticles = 100;
  float rate = 10;     // particles per second while emitting
  int burst = 0;       // particles emitted at once on Play
  float duration = 1;  // seconds of emission per play
  bool loop = true;    // emit again after `duration`
  bool playOnAwake = true;
  float lifetime = 1;  // seconds
  float speed = 5;     // units per second
  float size = 1;
  float spreadAngle = 25;    // half-angle of the emission cone, degrees
  Vector3 gravity{0, 0, 0};  // units per second squared
  Color startColor = kWhite;
  bool fadeOut = true;  // alpha falls to 0 over the lifetime
  std::shared_ptr<Material> material;

  void Play();
  // Stops emitting; live particles run out.
  void Stop();
  void Clear();
  void Emit(int count);
  [[nodiscard]] bool isPlaying() const { return mPlaying; }
  [[nodiscard]] bool IsAlive() const { return mPlaying || mAlive > 0; }
  [[nodiscard]] std::span<const Particle> particles() const { return {mPool.data(), mAlive}; }
  // Advances the simulation; called each frame with the scaled frame time.
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn();
  float NextUnit();

  std::vector<Particle> mPool;
  size_t mAlive = 0;
  bool mPlaying = false;
  float mEmitClock = 0;
  float mEmitDebt = 0;
  std::uint32_t mRandomState = 0x9e3779b9u;
};

}  // namespace brisko
