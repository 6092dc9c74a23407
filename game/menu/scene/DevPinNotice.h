#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace brisko {

class Label;

// On the PIN panel, only when the game runs its own development service:
// shows the PIN that service's SMS outbox last holds for the number being
// logged in, so a player on a desktop, who has no phone to receive it, can
// type it. A real service's PINs go to the phone and are never seen here.
class DevPinNotice : public Component {
 public:
  static constexpr float kLookEverySeconds = 0.5f;

  Label* label = nullptr;
  // The last PIN sent to a number given by its nine digits; empty for none.
  std::function<std::string(const std::string&)> pinFor;

  void OnEnable() override;
  void Update() override;

 private:
  void Look();
  float mSinceLook = 0;
};

}  // namespace brisko
