/*
 * Adds a ring buffer in memory to the sinks of the "brisko" logger for the life of the object. The
 * readers work on a formatted copy of that buffer, so reading does not empty it.
 */
#include "tests/support/LogCapture.h"

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/log/Log.h"

namespace brisko::testing {

namespace {
using Sink = spdlog::sinks::ringbuffer_sink_mt;
// Once this many lines are held, each new one pushes out the oldest.
constexpr std::size_t kKept = 4096;
}  // namespace

LogCapture::LogCapture() {
  LogDebug("log capture");  // makes sure the game's logger exists
  auto sink = std::make_shared<Sink>(kKept);
  sink->set_pattern("%v");
  auto logger = spdlog::get("brisko");
  // The old level must be saved before it is set to info, for the destructor to put back.
  mLevel = static_cast<int>(logger->level());
  logger->sinks().push_back(sink);
  logger->set_level(spdlog::level::info);
  mSink = sink;
}

LogCapture::~LogCapture() {
  auto logger = spdlog::get("brisko");
  if (!logger) return;
  logger->set_level(static_cast<spdlog::level::level_enum>(mLevel));
  auto& sinks = logger->sinks();
  // Matching by address removes this capture's sink alone and leaves others attached.
  std::erase_if(sinks, [this](const spdlog::sink_ptr& s) { return s.get() == mSink.get(); });
}

std::vector<std::string> LogCapture::Lines() const {
  std::vector<std::string> lines = std::static_pointer_cast<Sink>(mSink)->last_formatted();
  for (std::string& line : lines) {
    if (line.ends_with('\n')) line.pop_back();
  }
  return lines;
}

std::string LogCapture::Joined() const {
  std::string all;
  for (const std::string& line : Lines()) all += line + "|";
  return all;
}

bool LogCapture::Contains(const std::string& fragment) const {
  for (const std::string& line : Lines()) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace brisko::testing
