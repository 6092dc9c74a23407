#pragma once

#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace brisko {

// The process-wide preference store the game reads and writes. Until the
// app installs one it is a memory-only store.
PreferenceStore& GamePrefs();

// Replaces the process-wide store (the old one flushes as it goes); null
// installs a fresh memory-only store.
void InstallGamePrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace brisko
