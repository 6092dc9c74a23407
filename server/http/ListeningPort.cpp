/*
 * Tells from /proc and the process limits whether a port has listeners besides the caller's, and
 * how many descriptors the process holds and may hold. SocketTableAddress and SocketInode put an
 * address and a descriptor into the form of the kernel's tables, so that PortHasOtherListeners can
 * compare them with each row. The caller's sockets must already be listening and their inodes
 * collected, or its own listeners would count as foreign.
 */
#include "server/http/ListeningPort.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brisko {
namespace {

constexpr const char* kListenState = "0A";

// Lines of /proc/net/tcp{,6}: "sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...",
// local as HEXADDR:HEXPORT.
bool IsWildcard(std::string_view hex) { return hex.find_first_not_of('0') == std::string_view::npos; }

bool OthersIn(const char* table, std::string_view address, std::uint16_t port, const std::set<ino_t>& ours) {
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
    unsigned long long inode = 0;
    if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode)) {
      continue;
    }
    if (state != kListenState) continue;
    const std::size_t colon = local.rfind(':');
    if (colon == std::string::npos) continue;
    if (std::stoul(local.substr(colon + 1), nullptr, 16) != port) continue;
    const std::string_view theirs = std::string_view(local).substr(0, colon);
    if (theirs.size() != address.size()) continue;  // the other family's table
    // A wildcard on either side overlaps every address of its family: a listener on 00000000
    // conflicts with 0100007F, but 0200007F does not.
    if (theirs != address && !IsWildcard(theirs) && !IsWildcard(address)) continue;
    if (ours.count(static_cast<ino_t>(inode)) == 0) return true;
  }
  return false;
}

}  // namespace

bool PortHasOtherListeners(std::string_view addressHex, std::uint16_t port, const std::set<ino_t>& ours) {
  return OthersIn("/proc/net/tcp", addressHex, port, ours) || OthersIn("/proc/net/tcp6", addressHex, port, ours);
}

std::string SocketTableAddress(const unsigned char* bytes, std::size_t size) {
  std::string hex;
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + i, 4);
    char text[9];
    std::snprintf(text, sizeof text, "%08X", word);
    hex += text;
  }
  return hex;
}

ino_t SocketInode(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? info.st_ino : 0;
}

std::uint64_t OpenFileCount() {
  std::error_code ec;
  std::uint64_t count = 0;
  // The count includes the descriptor that this iteration itself holds open. An error ends the
  // loop with what was counted so far.
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++count;
  return count;
}

std::uint64_t RaiseOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // A process may raise its soft limit up to the hard one without privileges. If that fails, the
    // old soft limit still holds and is returned.
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return limit.rlim_cur;
}

}  // namespace brisko
