/*
 * Sends every log line through one shared spdlog logger, created on first use, and copies error
 * lines to an optional listener. SetLogFile replaces that logger, while the listener stays.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <string>

namespace brisko {
namespace {

std::atomic<LogErrorListener> gErrorListener{nullptr};

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("brisko");
    l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    return l;
  }();
  return logger;
}

}  // namespace

// The line goes in as an argument, so braces inside it are not read as a format.
void LogInfo(std::string_view line) { Logger()->info("{}", line); }
void LogWarn(std::string_view line) { Logger()->warn("{}", line); }
void LogError(std::string_view line) {
  Logger()->error("{}", line);
  // Loaded once, so a listener cleared by another thread cannot turn null between the test and the
  // call.
  if (LogErrorListener listener = gErrorListener.load()) listener(line);
}
void LogDebug(std::string_view line) { Logger()->debug("{}", line); }

void SetLogFile(std::string_view path) {
  auto level = Logger()->level();
  // spdlog refuses a second logger of the same name, so the old one leaves the registry first.
  spdlog::drop("brisko");
  if (path.empty()) {
    Logger() = spdlog::stderr_color_mt("brisko");
  } else {
    Logger() = spdlog::basic_logger_mt("brisko", std::string(path));
  }
  Logger()->set_pattern("%H:%M:%S.%e %^%l%$ %v");
  Logger()->set_level(level);
}

void SetLogErrorListener(LogErrorListener listener) { gErrorListener.store(listener); }

void SetLogQuiet(bool quiet) { Logger()->set_level(quiet ? spdlog::level::warn : spdlog::level::info); }

}  // namespace brisko
