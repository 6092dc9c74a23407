/*
 * Looks about every half second, on unscaled time, for the PIN sent to the number the menu holds,
 * and writes it with that number into the label.
 */
#include "game/menu/scene/DevPinNotice.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/menu/LoginInputRules.h"
#include "game/menu/UIManager.h"

namespace brisko {

void DevPinNotice::OnEnable() {
  if (label != nullptr) label->text.clear();
  // Starts the count full, so the first Update after enabling looks at once rather than half a
  // second later.
  mSinceLook = kLookEverySeconds;
}

void DevPinNotice::Update() {
  mSinceLook += Time::unscaledDeltaTime;
  if (mSinceLook < kLookEverySeconds) return;
  mSinceLook = 0;
  Look();
}

void DevPinNotice::Look() {
  if (label == nullptr || !pinFor || UIManager::Instance() == nullptr) return;
  const std::string digits = TelquorNumberIn(UIManager::Instance()->mobileNumber());
  if (digits.empty()) return;
  const std::string pin = pinFor(digits);
  if (pin.empty()) return;
  ShowText(*label, FontSet::Game(), TextKey::kDevPinNotice, {pin, "94" + digits});
}

}  // namespace brisko
