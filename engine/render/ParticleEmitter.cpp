/*
 * Simulates particles in a pool sized once in Awake, with the living ones packed into the first
 * mAlive slots. Play, Emit and the rate in Simulate all create particles through Spawn, which
 * takes the next slot, and Simulate frees slots as particles age out. Update drives this with the
 * frame's time step. Awake must run before Play, since an empty pool accepts nothing.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderRegistry.h"

namespace brisko {

void ParticleEmitter::Awake() {
  mPool.resize(static_cast<size_t>(std::max(maxParticles, 0)));
  // Each emitter scatters its own way without touching the game's seeded
  // random numbers, so effects never change a replay; seeding from the
  // object's path (FNV-1a) makes the same scene look the same every run.
  for (const char c : gameObject().Path()) mRandomState = (mRandomState ^ static_cast<unsigned char>(c)) * 16777619u;
  // Xorshift never leaves zero, so a zero state would make every draw 0.
  if (mRandomState == 0) mRandomState = 1;
  if (playOnAwake) Play();
}

void ParticleEmitter::OnEnable() { scene().System<RenderRegistry>().Add(*this); }

void ParticleEmitter::OnDisable() {
  scene().System<RenderRegistry>().Remove(*this);
  Clear();
  mPlaying = false;
}

// Restarts the emission clock but keeps living particles; the burst comes once per Play, not once
// per loop.
void ParticleEmitter::Play() {
  mPlaying = true;
  mEmitClock = 0;
  mEmitDebt = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { mPlaying = false; }

void ParticleEmitter::Clear() { mAlive = 0; }

void ParticleEmitter::Emit(int count) {
  // When the pool is full the rest of the request is dropped, not queued.
  for (int i = 0; i < count && mAlive < mPool.size(); ++i) Spawn();
}

float ParticleEmitter::NextUnit() {
  // xorshift32
  mRandomState ^= mRandomState << 13;
  mRandomState ^= mRandomState >> 17;
  mRandomState ^= mRandomState << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(mRandomState >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Spawn() {
  Particle& p = mPool[mAlive++];
  const Transform& t = transform();
  // A direction in the cone around the forward axis, spread evenly over its cap.
  const float cosMax = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  // Drawing the cosine evenly, not the angle, avoids crowding at the axis: at spreadAngle 90, a
  // draw of 0.5 gives cosine 0.5, which is 60 degrees.
  const float cosTheta = 1 - NextUnit() * (1 - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = NextUnit() * glm::two_pi<float>();
  const Vector3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
  p.position = t.position();
  p.velocity = t.rotation() * local * speed;
  p.age = 0;
  // Keeps the fade's division by lifetime away from zero.
  p.lifetime = std::max(lifetime, 1e-3f);
  p.size = size;
  p.color = startColor;
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (size_t i = 0; i < mAlive;) {
    Particle& p = mPool[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last living particle fills the gap, and i stays put so that it is also advanced this
      // step. Particle order is not kept.
      p = mPool[--mAlive];
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.color = startColor;
    if (fadeOut) p.color.a = startColor.a * (1 - p.age / p.lifetime);
    ++i;
  }
  // After Stop, living particles still move and age; only emission ends.
  if (!mPlaying) return;
  mEmitClock += dt;
  mEmitDebt += rate * dt;
  // Fractions carry over: rate 10 with steps of 0.25 owes 2.5, emits 2, then reaches 3.0 and emits
  // 3.
  const int due = static_cast<int>(mEmitDebt);
  mEmitDebt -= static_cast<float>(due);
  Emit(due);
  // A duration of zero or less never ends emission, and the check also keeps fmod from a zero
  // divisor.
  if (mEmitClock >= duration && duration > 0) {
    if (loop) {
      mEmitClock = std::fmod(mEmitClock, duration);
    } else {
      mPlaying = false;
    }
  }
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime); }

}  // namespace brisko
