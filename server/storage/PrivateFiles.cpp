/*
 * Creates the folders and SQLite files with owner-only modes from the start, then Restrict narrows
 * those that already existed with wider ones.
 */
#include "server/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace brisko {
namespace {

// chmod for a file or folder of ours; someone else's is left as it is.
void Restrict(const std::filesystem::path& path, mode_t mode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 0777) != mode) {
    ::chmod(path.c_str(), mode);
  }
}

void CreateFolders(const std::filesystem::path& folder) {
  // The recursion stops at the first existing ancestor, or at the empty parent of a relative path.
  if (folder.empty() || std::filesystem::exists(folder)) return;
  CreateFolders(folder.parent_path());
  // EEXIST is accepted because another process may create the folder after the check above.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), "cannot create " + folder.string());
  }
}

}  // namespace

void MakePrivateFolder(const std::filesystem::path& folder) {
  CreateFolders(folder);
  Restrict(folder, 0700);
}

void MakePrivateDatabaseFile(const std::filesystem::path& file) {
  CreateFolders(file.parent_path());
  // Without O_TRUNC an existing database keeps its contents.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) Restrict(file.string() + suffix, 0600);
}

}  // namespace brisko
