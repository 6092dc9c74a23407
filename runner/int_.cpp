/*
 * The latest object to wake becomes the instance, and only that one clears it.
 */
#include "runner/int_.h"

namespace brisko {

void int_::Awake() { mInstance = this; }

void int_::OnDestroy() {
  if (mInstance == this) mInstance = nullptr;
}

}  // namespace brisko
