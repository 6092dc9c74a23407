#include "game/common/kit/SoundPlayer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/sound/VolumeController.h"

namespace brisko {

AudioManager& AddSoundPlayer(Scene& scene, const SoundBank& sounds) {
  GameObject& object = scene.CreateObject("AudioManager");
  auto& volume = object.AddComponent<VolumeController>();
  auto& audio = object.AddComponent<AudioManager>();
  audio.volumeCon = &volume;
  audio.BG_ClipAry = sounds.music;
  for (int slot = 0; slot < AudioManager::kSlotCount; ++slot) {
    GameObject& player = scene.CreateObject("Player_" + std::to_string(slot), &object.transform());
    auto& source = player.AddComponent<AudioSource>();
    source.SetClip(sounds.slots[static_cast<size_t>(slot)]);
    if (slot == 0) source.SetLoop(true);
    audio.audio_SourceAry[static_cast<size_t>(slot)] = &source;
  }
  volume.audioSource = audio.audio_SourceAry[0];
  // The fade runs only when asked for (the sound player's start, a switch).
  volume.SetEnabled(false);
  return audio;
}

}  // namespace brisko
