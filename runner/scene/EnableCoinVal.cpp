/*
 * Rebuilds the price whenever it is enabled; a CoinReviveCount of 2 gives "2000X".
 */
#include "runner/scene/EnableCoinVal.h"

#include <string>

#include "platform/ui/Label.h"
#include "state/ScoreManager.h"

namespace brisko {

void EnableCoinVal::OnEnable() {
  if (text != nullptr) text->text = std::to_string(1000 * ScoreManager::CoinReviveCount()) + "X";
}

}  // namespace brisko
