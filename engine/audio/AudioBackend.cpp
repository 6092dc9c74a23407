#include "engine/audio/AudioBackend.h"

#include "engine/audio/SilentAudioBackend.h"

namespace brisko {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  return backend;
}
// Made as the program starts, not at its first sound, which may come in the
// middle of a run's steps (they allocate nothing).
[[maybe_unused]] const bool kMadeAtStart = (Slot(), true);
std::uint64_t gGeneration = 0;
}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  ++gGeneration;
}

std::uint64_t AudioBackend::Generation() { return gGeneration; }

}  // namespace brisko
