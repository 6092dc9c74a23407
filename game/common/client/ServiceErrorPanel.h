#pragma once

#include "game/common/texts/TextKey.h"

namespace brisko {

class GameObject;
class Label;
struct FontSet;

// A controller's error panel, as its scene wired it; any part may be
// missing (a scene without the panel).
struct ServiceErrorPanel {
  GameObject* dialog = nullptr;
  Label* message = nullptr;
  // Shown only for an error whose call can be repeated.
  GameObject* retry = nullptr;
};

// Puts `message` on the panel in the player's language with that language's
// font (an unknown language leaves the label's text and font as they were)
// and shows the panel. Nothing here hides it again: its close control does.
void ShowServiceError(const ServiceErrorPanel& panel, const FontSet& fonts, TextKey message, bool canRetry);

}  // namespace brisko
