/*
 * Looks up a key's text, writes it on a label with its values filled in and sets the font; the
 * shorter overload uses ScoreManager::LanID.
 */
#include "game/common/texts/ShowText.h"

#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/Placeholders.h"
#include "game/common/texts/TextTable.h"

namespace brisko {

bool ShowText(Label& label, const FontSet& fonts, TextKey key, int languageId,
              std::initializer_list<std::string_view> values) {
  const std::optional<LocalText> text = LookUpText(key, languageId);
  // A failed lookup leaves the label's text and font as they were.
  if (!text) return false;
  // A text with a brace is filled even without values, so "{{" still becomes "{".
  if (values.size() == 0 && text->text.find('{') == std::string_view::npos) {
    label.text = text->text;
  } else {
    FillPlaceholdersInto(label.text, text->text, values);
  }
  label.font = fonts.For(text->fontLanguage);
  return true;
}

bool ShowText(Label& label, const FontSet& fonts, TextKey key, std::initializer_list<std::string_view> values) {
  return ShowText(label, fonts, key, ScoreManager::LanID, values);
}

}  // namespace brisko
