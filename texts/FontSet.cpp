/*
 * Gives out the font for a language id from one set of three, built on the first call of Game()
 * and shared from then on.
 */
#include "texts/FontSet.h"

#include "platform/ui/Font.h"
#include "texts/LanguageId.h"

namespace brisko {

namespace {

// Files in the asset folder; the build puts them there.
constexpr const char* kSinhalaFontFile = "fonts/Sinhala.ttf";
constexpr const char* kEnglishFontFile = "fonts/DejaVuSans.ttf";
constexpr const char* kTamilFontFile = "fonts/Tamil.ttf";

}  // namespace

std::shared_ptr<Font> FontSet::For(int languageId) const {
  switch (languageId) {
    case LanguageId::kSinhala: return SinhalaFont;
    case LanguageId::kEnglish: return EnglishFont;
    case LanguageId::kTamil: return TamilFont;
    // An unknown id gets no substitute font, so callers must be ready for null.
    default: return nullptr;
  }
}

const FontSet& FontSet::Game() {
  // A function-local static is initialised once, even when threads race to it.
  static const FontSet fonts{
      std::make_shared<Font>("SinhalaFont", kSinhalaFontFile),
      std::make_shared<Font>("EnglishFont", kEnglishFontFile),
      std::make_shared<Font>("TamilFont", kTamilFontFile),
  };
  return fonts;
}

}  // namespace brisko
