/*
 * Finds a graphic's rectangle on its own object and limits the shown part of a filled image to
 * 0..1.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace brisko {

RectLayout* Graphic::rectLayout() const { return gameObject().GetComponent<RectLayout>(); }

float Image::shownFraction() const { return type == Type::kFilled ? Clamp01(fillAmount) : 1.0f; }

}  // namespace brisko
