#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brisko {

// The touches a headless run feeds the game, frame by frame: what a finger
// did before each frame. Saved as one line per event, "<frame> <down|move|up> <x> <y>".
class TouchScript {
 public:
  enum class Kind { kDown, kMove, kUp };
  struct Event {
    std::int64_t frame;
    Kind kind;
    Vector2 position;
  };

  void Add(std::int64_t frame, Kind kind, Vector2 position) { mEvents.push_back({frame, kind, position}); }
  [[nodiscard]] const std::vector<Event>& events() const { return mEvents; }
  void Reserve(size_t n) { mEvents.reserve(n); }

  // Queues this frame's events into Input; `next` walks the script in order.
  void Feed(std::int64_t frame, size_t& next) const;

  // Writes the whole script; false with a message on failure.
  [[nodiscard]] bool Save(const std::string& path, std::string& error) const;
  // Reads a script; nullopt with a message naming the bad line.
  [[nodiscard]] static std::optional<TouchScript> Load(const std::string& path, std::string& error);

 private:
  std::vector<Event> mEvents;
};

}  // namespace brisko
