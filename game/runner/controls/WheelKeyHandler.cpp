/*
 * Carries the key from showing to drop: ShowButtons arms the control and places key and lock, the
 * drag callbacks move the key with the pointer, and OnEndDrag decides between success and a new
 * placing. mUnlocked links the two ends: ShowButtons clears it and the first good drop sets it.
 */
#include "game/runner/controls/WheelKeyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenRect.h"

namespace brisko {

void WheelKeyHandler::Awake() {
  Required(locker, "locker");
  FindImages();
}

void WheelKeyHandler::FindImages() {
  mKeyImage = gameObject().GetComponent<Image>();
  mLockImage = locker != nullptr ? locker->GetComponent<Image>() : nullptr;
}

void WheelKeyHandler::Start() { Place(); }

void WheelKeyHandler::ShowButtons() {
  for (const auto& event : InitEvents) event();
  // The runner may call before the wheel's panel was first shown.
  if (mKeyImage == nullptr) FindImages();
  ShowKeyAndLock(true);
  mUnlocked = false;
  if (guideText != nullptr) guideText->SetActive(true);
  Place();
}

// The world position is kept for OnEndDrag to restore, and its z holds the dragged key at its
// depth.
void WheelKeyHandler::OnBeginDrag(const PointerEventData& /*event*/) { startPos = transform().position(); }

void WheelKeyHandler::OnDrag(const PointerEventData& event) {
  transform().SetPosition(Vector3(event.position, startPos.z));
}

void WheelKeyHandler::OnEndDrag(const PointerEventData& event) {
  transform().SetPosition(startPos);
  // The lock opens once a showing: a second drop would start a second spin and lookup.
  if (mUnlocked) return;
  const RectLayout* lock = locker != nullptr ? locker->GetComponent<RectLayout>() : nullptr;
  // The pointer decides, not the key, which is already back at its start.
  if (lock != nullptr && ScreenPointInRectangle(*lock, event.position)) {
    mUnlocked = true;
    ShowKeyAndLock(false);
    if (guideText != nullptr) guideText->SetActive(false);
    for (const auto& success : successEvents) success();
    return;
  }
  Place();
}

void WheelKeyHandler::Place() {
  const float low = minY.y;
  const float high = maxY.y;
  Vector3 key = transform().localPosition();
  // The lock keeps its own x and gets a separate draw below, so the two heights can differ.
  key.x = minY.x;
  key.y = Random::Range(low, high);
  transform().SetLocalPosition(key);
  if (locker == nullptr) return;
  Vector3 lock = locker->transform().localPosition();
  lock.y = Random::Range(low, high);
  locker->transform().SetLocalPosition(lock);
}

void WheelKeyHandler::ShowKeyAndLock(bool shown) {
  // Switching the images alone leaves both objects active.
  if (mKeyImage != nullptr) mKeyImage->SetEnabled(shown);
  if (mLockImage != nullptr) mLockImage->SetEnabled(shown);
}

}  // namespace brisko
