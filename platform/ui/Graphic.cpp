#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brisko {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

float Image::shownFraction() const { return type == Type::kFilled ? Clamp01(fillAmount) : 1.0f; }

}  // namespace brisko
