/*
 * Sends one request and suspends the calling task until its reply is in, then logs as much of it
 * as the call allows.
 */
#include "game/common/client/ServiceCall.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"
#include "engine/task/Waits.h"

namespace brisko {

Task SendServiceCall(HttpRequest request, CallShape shape, HttpResponse& reply) {
  if (!shape.startLine.empty()) LogInfo(shape.startLine);
  std::shared_ptr<PendingRequest> pending = GameHttp().Send(request);
  // Written after a suspension, so the caller's `reply` must outlive this task.
  reply = co_await WaitFor(pending);
  switch (shape.replyLog) {
    case ReplyLog::kBody: LogInfo(reply.body); break;
    case ReplyLog::kStatusAndBody: LogInfo(std::to_string(reply.status) + " " + reply.body); break;
    case ReplyLog::kNothing: break;
  }
}

}  // namespace brisko
