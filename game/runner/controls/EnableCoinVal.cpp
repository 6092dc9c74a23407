/*
 * Refreshes a price label whenever it is enabled; a CoinReviveCount of 2 reads 2000.
 */
#include "game/runner/controls/EnableCoinVal.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

void EnableCoinVal::OnEnable() {
  if (text != nullptr) text->text = std::to_string(1000 * ScoreManager::CoinReviveCount());
}

}  // namespace brisko
