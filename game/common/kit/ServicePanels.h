#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace brisko {

class Button;
class GameObject;
class Label;
class Transform;
class UiKit;

// What every scene that calls the game service shows of its calls: the
// full-screen loading panel (before a scene change), the spinner shown while
// a call runs, and the error panel with its message, a retry and a close
// control. The controller is wired to the parts (ServiceErrorDialog,
// ServiceErrorMsgTXT, LoadingAnimation, LoadingPanel).
struct ServicePanelParts {
  GameObject* loadingPanel = nullptr;
  GameObject* loadingAnimation = nullptr;
  GameObject* errorDialog = nullptr;
  Label* errorMessage = nullptr;
  Button* retryButton = nullptr;
  Button* closeButton = nullptr;
};

struct ServicePanelActions {
  // The controller's RefreshService(): repeats the call whose error is on
  // show, if it has one. The panel closes first; a failing retry opens it
  // again.
  std::function<void()> onRetry;
  // After the panel has closed (optional).
  std::function<void()> onClose;
  // The scene's event system, switched off while the spinner turns, for
  // scenes whose buttons must wait for a call; none leaves them live.
  GameObject* inputWhileLoading = nullptr;
};

ServicePanelParts AddServicePanels(UiKit& kit, Transform& canvas, ServicePanelActions actions);

// Hands the parts to a controller that calls the service: the error panel,
// its message and retry, the spinner, and the loading panel where the
// controller has one (the menu's own loading panel belongs to its UIManager).
template <typename Controller>
void WireServicePanels(Controller& controller, const ServicePanelParts& parts) {
  controller.ServiceErrorDialog = parts.errorDialog;
  controller.ServiceErrorMsgTXT = parts.errorMessage;
  controller.ServiceRetryButton = parts.retryButton ? &parts.retryButton->gameObject() : nullptr;
  controller.LoadingAnimation = parts.loadingAnimation;
  if constexpr (requires { controller.LoadingPanel; }) controller.LoadingPanel = parts.loadingPanel;
}

}  // namespace brisko
