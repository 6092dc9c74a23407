// The runner controls' side of the game service: the error panel and its
// retry. The calls themselves are the scene's RunService.
#include "engine/core/GameObject.h"
#include "game/common/client/ServiceErrorPanel.h"
#include "game/common/texts/FontSet.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/RunService.h"

namespace brisko {

namespace {

// The error texts follow the codes' order in the text table.
static_assert(static_cast<int>(TextKey::kRunErrorMaxRevives) - static_cast<int>(TextKey::kRunErrorNetwork) ==
              static_cast<int>(InputManager::ErrorCodes::maxrevives));
TextKey ErrorText(InputManager::ErrorCodes er) {
  return static_cast<TextKey>(static_cast<int>(TextKey::kRunErrorNetwork) + static_cast<int>(er));
}

}  // namespace

void InputManager::CallServiceErrorDialog(ErrorCodes er, ServiceNames sn) {
  mSerNm = sn;
  ShowServiceError({ServiceErrorDialog, ServiceErrorMsgTXT, ServiceRetryButton}, mWiring.Lerp->Fonts(), ErrorText(er),
                   sn != ServiceNames::undefined);
}

void InputManager::RefreshService() {
  if (mSerNm == ServiceNames::StartService && runService != nullptr) runService->StartServiceCall(*this);
}

}  // namespace brisko
