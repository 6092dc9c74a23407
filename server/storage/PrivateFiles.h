#pragma once

#include <filesystem>

namespace brisko {

// The data folder and the database hold PIN hashes, the SMS outbox and
// every player's number: only the service's own user may read them.

// Creates the folder if need be and makes it 0700 (when it is ours).
void MakePrivateFolder(const std::filesystem::path& folder);

// Makes a SQLite database file 0600 before it is opened, creating it (and
// its folders, 0700) when missing; its log files ("-wal", "-shm") too.
// SQLite gives the log files it creates the database file's mode.
void MakePrivateDatabaseFile(const std::filesystem::path& file);

}  // namespace brisko
