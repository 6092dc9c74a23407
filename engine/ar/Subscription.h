#pragma once

#include <functional>
#include <utility>

namespace brisko {

// A registered handler, removed again when this goes: a component keeps the
// Subscription of what it registered, so a destroyed component is never
// called. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : mCancel(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : mCancel(std::exchange(other.mCancel, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      mCancel = std::exchange(other.mCancel, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (auto cancel = std::exchange(mCancel, nullptr)) cancel();
  }
  [[nodiscard]] bool active() const { return static_cast<bool>(mCancel); }

 private:
  std::function<void()> mCancel;
};

}  // namespace brisko
