#pragma once

#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/task/Task.h"

namespace brisko {

// What a call writes of its reply to the debug log once it is in.
enum class ReplyLog {
  kBody,
  kStatusAndBody,
  // The body carries the access token (the PIN reply): it never reaches the log.
  kNothing,
};

// How one call to the game service runs.
struct CallShape {
  // Logged before the request goes out ("StartServiceCall()"); empty logs nothing.
  std::string_view startLine;
  ReplyLog replyLog = ReplyLog::kBody;
};

// The common part of every call, run as a child task of the calling
// controller's task, so it dies with that controller and its scene (the
// request is then abandoned). Sends `request` on the game's polled HTTP
// client, waits for the reply without blocking a frame, and leaves it in
// `reply`; the caller decides on it as soon as it is in (no call waits
// longer than its reply takes):
//
//   Task RunServiceClient::StartCall() {
//     HttpResponse reply;
//     co_await SendServiceCall(ServicePost(URL_TXT, paths::kPlayStart, {}, mToken),
//                              {.startLine = "StartServiceCall()"}, reply);
//     if (auto start = RecordOf<FromJsonOBStart>(reply, 201)) ...
//   }
//
// A network failure comes back with status 0 and `networkFailure` set; no
// call sets a time-out of its own or repeats itself.
[[nodiscard]] Task SendServiceCall(HttpRequest request, CallShape shape, HttpResponse& reply);

}  // namespace brisko
