/*
 * Appends each message to a file that is opened and closed anew for each call, with a mutex making
 * threads take turns.
 */
#include "server/gateways/OutboxSmsSender.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace brisko {

bool OutboxSmsSender::Send(const SmsMessage& message) {
  // dump escapes line breaks inside the text, so the newline added here is the only one.
  const std::string line = nlohmann::ordered_json{{"to", message.to}, {"text", message.text}}.dump() + "\n";
  std::lock_guard lock(mMutex);
  std::error_code ignored;
  if (mOutbox.has_parent_path()) std::filesystem::create_directories(mOutbox.parent_path(), ignored);
  const int fd = ::open(mOutbox.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // One write keeps each line whole even when other processes append too.
  const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  return written;
}

}  // namespace brisko
