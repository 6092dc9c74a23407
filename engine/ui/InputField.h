#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace brisko {

class Label;

// A one-line text box. A click gives it the keyboard; typed characters that
// its content type allows go in up to `characterLimit` (0: no limit);
// Return, or a press elsewhere, ends the edit. Its label shows the text
// (dots for passwords and PINs), its placeholder shows while it is empty.
class InputField : public Selectable {
 public:
  enum class ContentType { kStandard, kIntegerNumber, kDecimalNumber, kAlphanumeric, kPin, kPassword, kEmail };

  ContentType contentType = ContentType::kStandard;
  int characterLimit = 0;
  Label* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  [[nodiscard]] const std::string& text() const { return mText; }
  // Cut to the limit; tells onValueChanged if it changed.
  void SetText(std::string text);
  [[nodiscard]] bool isFocused() const { return mFocused; }
  void ActivateInputField();
  // Ends the edit: onEndEdit hears the text.
  void DeactivateInputField();
  // Typed text: '\b' erases, '\n' or '\r' ends the edit.
  void ProcessTyping(std::string_view typed);
  [[nodiscard]] bool Accepts(char c) const;

  void OnPointerClick(const PointerEventData& event) override;
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowText();
  std::string mText;
  bool mFocused = false;
};

}  // namespace brisko
