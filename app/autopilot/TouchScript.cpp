/*
 * Keeps touches as a list that can be fed to Input frame by frame or stored as text, one line of
 * frame, kind, x and y per touch. Load reads the form Save writes and refuses the whole script at
 * the first bad line, giving its number in the error. Feed relies on the events being in frame
 * order, since it stops at the first later one.
 */
#include "app/autopilot/TouchScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/OutputFile.h"
#include "engine/ui/Input.h"

namespace brisko {

namespace {

const char* KindName(TouchScript::Kind kind) {
  switch (kind) {
    case TouchScript::Kind::kDown: return "down";
    case TouchScript::Kind::kMove: return "move";
    case TouchScript::Kind::kUp: return "up";
  }
  return "up";
}

}  // namespace

// The caller keeps `next` from call to call. With events at frames 5, 7, 7 and 9 and `next` at 0,
// frame 7 drops the 5 unplayed, queues both 7s and leaves `next` at 3.
void TouchScript::Feed(std::int64_t frame, size_t& next) const {
  while (next < mEvents.size() && mEvents[next].frame <= frame) {
    const Event& e = mEvents[next++];
    if (e.frame < frame) continue;
    switch (e.kind) {
      case Kind::kDown: Input::QueueTouchDown(e.position); break;
      case Kind::kMove: Input::QueueTouchMove(e.position); break;
      case Kind::kUp: Input::QueueTouchUp(e.position); break;
    }
  }
}

bool TouchScript::Save(const std::string& path, std::string& error) const {
  std::string text;
  for (const Event& e : mEvents) {
    char line[96];
    std::snprintf(line, sizeof line, "%lld %s %.3f %.3f\n", static_cast<long long>(e.frame), KindName(e.kind),
                  static_cast<double>(e.position.x), static_cast<double>(e.position.y));
    text += line;
  }
  if (WriteOutputFile(path, text)) return true;
  error = "cannot write the input script " + path;
  return false;
}

std::optional<TouchScript> TouchScript::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the input script " + path;
    return std::nullopt;
  }
  TouchScript script;
  std::string line;
  int number = 0;
  std::int64_t lastFrame = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    std::istringstream fields(line);
    long long frame = 0;
    std::string kind;
    float x = 0;
    float y = 0;
    std::string extra;
    // A fifth field makes the line invalid; trailing spaces do not.
    const bool read = static_cast<bool>(fields >> frame >> kind >> x >> y) && !(fields >> extra);
    Kind k = Kind::kUp;
    const bool known = kind == "down"   ? (k = Kind::kDown, true)
                       : kind == "move" ? (k = Kind::kMove, true)
                       : kind == "up"   ? (k = Kind::kUp, true)
                                        : false;
    // Equal frames pass, so several touches can share one; a negative first frame fails, as
    // lastFrame starts at 0.
    if (!read || !known || frame < lastFrame) {
      error = path + ":" + std::to_string(number) + ": expected \"<frame> <down|move|up> <x> <y>\" in frame order";
      return std::nullopt;
    }
    lastFrame = frame;
    script.Add(frame, k, {x, y});
  }
  return script;
}

}  // namespace brisko
