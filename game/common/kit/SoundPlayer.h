#pragma once

namespace brisko {

class AudioManager;
class Scene;
struct SoundBank;

// A scene's sound player: the "AudioManager" object with its music fade and
// one player per slot (slot 0 the looping music), each holding its clip.
AudioManager& AddSoundPlayer(Scene& scene, const SoundBank& sounds);

}  // namespace brisko
