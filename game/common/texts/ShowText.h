#pragma once

#include <initializer_list>
#include <string_view>

#include "game/common/texts/TextKey.h"

namespace brisko {

class Label;
struct FontSet;

// Puts the text of `key` in `languageId` on `label`, with the font that goes
// with it, filling the text's placeholders from `values`. With an unknown
// language the label keeps its text and font, and false is returned.
bool ShowText(Label& label, const FontSet& fonts, TextKey key, int languageId,
              std::initializer_list<std::string_view> values = {});
// The same in the player's language (ScoreManager::LanID).
bool ShowText(Label& label, const FontSet& fonts, TextKey key, std::initializer_list<std::string_view> values = {});

}  // namespace brisko
