#pragma once

#include <sys/types.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace brisko {

// Every server thread listens on its own socket of one port (SO_REUSEPORT).
// The kernel lets another process of the same user join such a port, and
// would then share the calls between two services and their databases. So
// once bound, the service checks the system's listening sockets: one on
// that port and address (or a wildcard address) that is not among `ours`
// (socket inodes) means the port is already served.
[[nodiscard]] bool PortHasOtherListeners(std::string_view addressHex, std::uint16_t port, const std::set<ino_t>& ours);

// An address in the form of the system's socket tables: the raw bytes of
// the address as 32-bit words in the machine's order, in hexadecimal.
[[nodiscard]] std::string SocketTableAddress(const unsigned char* bytes, std::size_t size);

// The inode of a socket, as the system's socket tables name it.
[[nodiscard]] ino_t SocketInode(int fd);

// Raises the soft limit of open files to the hard limit; the new soft limit.
std::uint64_t RaiseOpenFileLimit();
// How many files the process has open now.
[[nodiscard]] std::uint64_t OpenFileCount();

}  // namespace brisko
