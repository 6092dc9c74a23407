#pragma once

#include "engine/task/Behaviour.h"

namespace brisko {

class AudioManager;
class CloneMap;
class Collider;
class GameObject;

// A thrown bomb: the first obstacle it meets is blown away with it. It
// passes through cash machines, pickups and diamonds.
class Bomb : public Behaviour {
 public:
  // The explosion, part of the bomb: inactive until it goes off.
  GameObject* particle = nullptr;
  // The scene's sound player, looked up by name when the bomb wakes; none,
  // no sound.
  AudioManager* audioManager = nullptr;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Task bomb();

  bool mExploded = false;
};

}  // namespace brisko
