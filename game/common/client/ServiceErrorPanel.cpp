/*
 * Fills in the message and the retry control before switching the dialog on, passing over
 * whichever parts the scene left null.
 */
#include "game/common/client/ServiceErrorPanel.h"

#include "engine/core/GameObject.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

void ShowServiceError(const ServiceErrorPanel& panel, const FontSet& fonts, TextKey message, bool canRetry) {
  if (panel.message != nullptr) ShowText(*panel.message, fonts, message);
  if (panel.retry != nullptr) panel.retry->SetActive(canRetry);
  if (panel.dialog != nullptr) panel.dialog->SetActive(true);
}

}  // namespace brisko
