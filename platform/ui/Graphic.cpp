/*
 * Finds the layout on the graphic's own object and limits a filled image's fill amount to 0..1.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

namespace brisko {

RectLayout* Graphic::rectLayout() const { return gameObject().GetComponent<RectLayout>(); }

float Image::shownFraction() const { return type == Type::kFilled ? Clamp01(fillAmount) : 1.0f; }

}  // namespace brisko
