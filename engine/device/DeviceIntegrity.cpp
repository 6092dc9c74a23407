/*
 * Holds one process-wide root check, a DesktopRootCheck until Install swaps it; IsDeviceRooted
 * asks whichever is in the slot at the time of the call.
 */
#include "engine/device/DeviceIntegrity.h"

namespace brisko {

namespace {
std::unique_ptr<RootCheckBackend>& Slot() {
  static std::unique_ptr<RootCheckBackend> backend = std::make_unique<DesktopRootCheck>();
  return backend;
}
}  // namespace

bool DeviceIntegrity::IsDeviceRooted() { return Slot()->IsRooted(); }

void DeviceIntegrity::Install(std::unique_ptr<RootCheckBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<DesktopRootCheck>();
}

}  // namespace brisko
