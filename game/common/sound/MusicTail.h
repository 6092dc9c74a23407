#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace brisko {

class AudioClip;

// The music of the scene just left, fading out under the next scene's
// music (which fades in), so a scene change cross-fades instead of cutting.
// One voice, kept by the process; the next scene's sound player steps it.
class MusicTail {
 public:
  // Takes over `clip` from `frame` at `volume`, replacing any tail still sounding.
  static void Begin(std::shared_ptr<const AudioClip> clip, std::int64_t frame, float volume);
  // Lowers the tail by `seconds` of its fade; ends it at silence.
  static void Step(float seconds);
  static void End();
  [[nodiscard]] static bool sounding();
  [[nodiscard]] static float volume();
};

}  // namespace brisko
