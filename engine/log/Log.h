#pragma once

#include <string_view>
#include <utility>

#include <spdlog/fmt/fmt.h>

namespace brisko {

// The engine's debug log. It has no reader but the developer.
//
// Rule: access tokens, PINs, signing texts and form secrets never reach it.
// Callers log what happened ("PIN accepted"), never the values; requests are
// logged by path only.
void LogInfo(std::string_view line);
void LogWarn(std::string_view line);
void LogError(std::string_view line);
void LogDebug(std::string_view line);

// Formatted forms: LogInfo("loaded scene {}", index).
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogInfo(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
  LogWarn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogError(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  LogDebug(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Sends the log to a file instead of standard error (or back, with "").
void SetLogFile(std::string_view path);
// Quiet mode for tests and benchmarks: only warnings and errors.
void SetLogQuiet(bool quiet);

// Called with every error line, on the thread that logs it, besides the
// log itself; nullptr stops it. Tests fail on errors they did not provoke.
using LogErrorListener = void (*)(std::string_view line);
void SetLogErrorListener(LogErrorListener listener);

}  // namespace brisko
