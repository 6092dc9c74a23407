#pragma once

#include <memory>

namespace brisko {

class RootCheckBackend {
 public:
  virtual ~RootCheckBackend() = default;
  [[nodiscard]] virtual bool IsRooted() const = 0;
};

// A desktop is never a rooted phone.
class DesktopRootCheck : public RootCheckBackend {
 public:
  [[nodiscard]] bool IsRooted() const override { return false; }
};

// Answers what a test sets.
class FixedRootCheck : public RootCheckBackend {
 public:
  explicit FixedRootCheck(bool rooted) : mRooted(rooted) {}
  [[nodiscard]] bool IsRooted() const override { return mRooted; }

 private:
  bool mRooted;
};

// Whether the game runs on a rooted device.
class DeviceIntegrity {
 public:
  [[nodiscard]] static bool IsDeviceRooted();
  // nullptr puts back the desktop check.
  static void Install(std::unique_ptr<RootCheckBackend> backend);
};

}  // namespace brisko
