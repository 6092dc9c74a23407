#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace brisko {

class GameObject;
class Image;

// The key-and-lock control that unlocks the spin wheel. It sits on the key
// (an image the player drags); dropping the key on the lock (another image)
// hides both and calls `successEvents`, dropping it anywhere else puts key
// and lock at new random heights.
class WheelKeyHandler : public Component, public DragHandler {
 public:
  GameObject* locker = nullptr;
  // Places in the key's parent, in canvas units: the key stands at minY's
  // horizontal place; key and lock each get a height between minY's and maxY's.
  Vector2 minY{0, 0};
  Vector2 maxY{0, 0};
  Vector3 startPos{0, 0, 0};
  std::vector<std::function<void()>> successEvents;
  std::vector<std::function<void()>> InitEvents;
  GameObject* guideText = nullptr;

  // Called by the runner when it shows the wheel.
  void ShowButtons();

  void Awake() override;
  void Start() override;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  void FindImages();
  void Place();
  void ShowKeyAndLock(bool shown);

  Image* mKeyImage = nullptr;
  Image* mLockImage = nullptr;
  bool mUnlocked = false;
};

}  // namespace brisko
