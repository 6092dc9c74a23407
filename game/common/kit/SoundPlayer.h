#pragma once

namespace brisko {

class AudioManager;
class Scene;
struct SoundBank;

// Which of the bank's loops a scene plays.
enum class SceneMusic { kRunner, kMenu, kMarker, kShooter };

// A scene's sound player: the "AudioManager" object with its music fade and
// one player per slot (slot 0 the looping music), each holding its clip.
// The runner's player can change between the theme loops; any other scene
// plays its one loop.
AudioManager& AddSoundPlayer(Scene& scene, const SoundBank& sounds, SceneMusic music);

// The click of the kit's buttons and switches, through the scene's sound
// player (silent with the effects switched off, or in a scene without one).
void PlayButtonClick(Scene& scene);

}  // namespace brisko
