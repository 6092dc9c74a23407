/*
 * Owns the process's one preference store in a function-local static made on first use; installing
 * another destroys the old one and invalidates references to it.
 */
#include "engine/prefs/GamePrefs.h"

namespace brisko {
namespace {

std::unique_ptr<PreferenceStore>& Installed() {
  static std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>();
  return store;
}

}  // namespace

PreferenceStore& GamePrefs() { return *Installed(); }

void InstallGamePrefs(std::unique_ptr<PreferenceStore> store) {
  Installed() = store ? std::move(store) : std::make_unique<PreferenceStore>();
}

}  // namespace brisko
