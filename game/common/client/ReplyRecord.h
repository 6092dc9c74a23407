#pragma once

#include <optional>

#include "engine/log/Log.h"
#include "engine/net/HttpResponse.h"
#include "protocol/Replies.h"

namespace brisko {

// The record a reply carries when it came with the status the call expects.
// None when no reply came, the status differs, or the body does not read as
// the record (a read failure, logged without the reader's message, which
// may quote the body). Every call turns "none" into its own outcome.
template <class Record>
[[nodiscard]] std::optional<Record> RecordOf(const HttpResponse& reply, long expectedStatus) {
  if (reply.networkFailure || reply.status != expectedStatus) return std::nullopt;
  ReplyRead<Record> read = ReadReply<Record>(reply.body);
  if (!read) {
    LogWarn("service reply with status {} does not read as its record", reply.status);
    return std::nullopt;
  }
  return std::move(read.record);
}

}  // namespace brisko
