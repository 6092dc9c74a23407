/*
 * Picks a font by language number and builds the game's shared set on the first call to Game.
 */
#include "game/common/texts/FontSet.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontFiles.h"
#include "game/common/texts/LanguageId.h"

namespace brisko {

std::shared_ptr<Font> FontSet::For(int languageId) const {
  switch (languageId) {
    case LanguageId::kSinhala: return SinhalaFont;
    case LanguageId::kEnglish: return EnglishFont;
    case LanguageId::kTamil: return TamilFont;
    // An id such as -1 or 3 gives a null pointer.
    default: return nullptr;
  }
}

const FontSet& FontSet::Game() {
  // Filled by position, so this order must follow the fields of FontSet.
  static const FontSet fonts{
      std::make_shared<Font>("SinhalaFont", FontFiles::kSinhala),
      std::make_shared<Font>("EnglishFont", FontFiles::kEnglish),
      std::make_shared<Font>("TamilFont", FontFiles::kTamil),
  };
  return fonts;
}

}  // namespace brisko
