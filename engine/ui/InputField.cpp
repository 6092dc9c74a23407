/*
 * Edits a line of text from typed characters and mirrors it into a label. ActivateInputField takes
 * the focus, without which ProcessTyping ignores its input, and DeactivateInputField gives it back
 * and reports the final text. Each change updates the label and placeholder first and then invokes
 * onValueChanged, so handlers find the display current.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

bool InputField::Accepts(char c) const {
  // The ctype calls are undefined for negative values, which a plain char from 0x80 up can be.
  const auto u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are glyphs of the legacy 8-bit fonts.
  const bool printable = u >= 0x20 && u != 0x7f;
  switch (contentType) {
    case ContentType::kStandard:
    case ContentType::kPassword: return printable;
    case ContentType::kIntegerNumber:
    case ContentType::kPin: return std::isdigit(u) != 0;
    case ContentType::kDecimalNumber: return std::isdigit(u) != 0 || c == '.';
    case ContentType::kAlphanumeric: return std::isalnum(u) != 0;
    case ContentType::kEmail: return printable && c != ' ';
  }
  return false;
}

void InputField::SetText(std::string text) {
  // The limit counts bytes, one per glyph. Accepts is not applied here, so code may set text that
  // could not be typed.
  if (characterLimit > 0 && text.size() > static_cast<size_t>(characterLimit))
    text.resize(static_cast<size_t>(characterLimit));
  if (text == mText) return;
  mText = std::move(text);
  ShowText();
  onValueChanged.Invoke(mText);
}

void InputField::ProcessTyping(std::string_view typed) {
  for (char c : typed) {
    // Checked for every character, as an onValueChanged handler may end the edit halfway through.
    if (!mFocused) return;
    if (c == '\b') {
      if (mText.empty()) continue;
      mText.pop_back();
    } else if (c == '\n' || c == '\r') {
      DeactivateInputField();
      return;
    } else {
      const bool room = characterLimit <= 0 || mText.size() < static_cast<size_t>(characterLimit);
      // Accepts refuses '-', so it gets in only as the first character: "-5" can be typed, "5-"
      // cannot.
      const bool leadingMinus =
          c == '-' && mText.empty() &&
          (contentType == ContentType::kIntegerNumber || contentType == ContentType::kDecimalNumber);
      const bool secondPoint = c == '.' && mText.find('.') != std::string::npos;
      if (!room || secondPoint || !(Accepts(c) || leadingMinus)) continue;
      mText.push_back(c);
    }
    ShowText();
    onValueChanged.Invoke(mText);
  }
}

void InputField::ShowText() {
  if (textComponent) {
    const bool hidden = contentType == ContentType::kPassword || contentType == ContentType::kPin;
    textComponent->text = hidden ? std::string(mText.size(), '*') : mText;
  }
  if (placeholder) placeholder->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
  if (mFocused || !IsInteractable()) return;
  mFocused = true;
  scene().System<UiSystem>().Focus(this);
}

void InputField::DeactivateInputField() {
  if (!mFocused) return;
  // Cleared before anything is called, so a nested call returns at once and onEndEdit fires once
  // per edit.
  mFocused = false;
  UiSystem& ui = scene().System<UiSystem>();
  // Another field may hold the focus by now and must keep it.
  if (ui.focusedField() == this) ui.Focus(nullptr);
  onEndEdit.Invoke(mText);
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) { ActivateInputField(); }

void InputField::Awake() { ShowText(); }

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace brisko
