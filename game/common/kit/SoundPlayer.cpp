/*
 * Builds a scene's sound object: a volume fade, an AudioManager and a child audio source for each
 * slot, wired together by pointers. The loops are chosen first, because slot 0 takes its clip from
 * them. Button clicks later find the object again by its name.
 */
#include "game/common/kit/SoundPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/sound/VolumeController.h"

namespace brisko {

namespace {

std::vector<std::shared_ptr<AudioClip>> LoopsOf(const SoundBank& sounds, SceneMusic music) {
  switch (music) {
    case SceneMusic::kRunner: return sounds.music;
    case SceneMusic::kMenu: return {sounds.menuMusic};
    case SceneMusic::kMarker: return {sounds.markerMusic};
    case SceneMusic::kShooter: return {sounds.shooterMusic};
  }
  // Reached only by a value outside the enum; it falls back to the runner's loops.
  return sounds.music;
}

}  // namespace

AudioManager& AddSoundPlayer(Scene& scene, const SoundBank& sounds, SceneMusic music) {
  GameObject& object = scene.CreateObject("AudioManager");
  auto& volume = object.AddComponent<VolumeController>();
  auto& audio = object.AddComponent<AudioManager>();
  audio.volumeCon = &volume;
  audio.BG_ClipAry = LoopsOf(sounds, music);
  for (int slot = 0; slot < AudioManager::kSlotCount; ++slot) {
    GameObject& player = scene.CreateObject("Player_" + std::to_string(slot), &object.transform());
    auto& source = player.AddComponent<AudioSource>();
    // Slot 0 plays the scene's own first loop, not the bank's slot 0, which is a runner loop. The
    // list must therefore not be empty.
    source.SetClip(slot == 0 ? audio.BG_ClipAry.front() : sounds.slots[static_cast<size_t>(slot)]);
    if (slot == 0) source.SetLoop(true);
    audio.audio_SourceAry[static_cast<size_t>(slot)] = &source;
  }
  volume.audioSource = audio.audio_SourceAry[0];
  // The fade runs only when asked for (the sound player's start, a switch).
  volume.SetEnabled(false);
  return audio;
}

void PlayButtonClick(Scene& scene) {
  // The name must match the one given in AddSoundPlayer, or clicks fall silent.
  if (GameObject* player = scene.Find("AudioManager")) {
    if (auto* audio = player->GetComponent<AudioManager>()) audio->PlayButtonInput();
  }
}

}  // namespace brisko
