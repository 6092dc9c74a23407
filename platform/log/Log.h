#pragma once

#include <string_view>

namespace brisko {

// The engine's debug log. It has no reader but the developer.
//
// Rule: access tokens, PINs, signing texts and form secrets never reach it.
// Callers log what happened ("PIN accepted"), never the values; Redact()
// exists for the few places that log a request line or a form.
void LogInfo(std::string_view line);
void LogWarn(std::string_view line);
void LogError(std::string_view line);
void LogDebug(std::string_view line);

// Sends the log to a file instead of standard error (or back, with "").
void SetLogFile(std::string_view path);
// Quiet mode for tests and benchmarks: only warnings and errors.
void SetLogQuiet(bool quiet);

}  // namespace brisko
