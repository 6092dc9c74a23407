#pragma once

#include <memory>

namespace brisko {

class Font;

// The three faces a scene shows its texts in, one per language. Every
// scene's controller holds them (as SinhalaFont, EnglishFont, TamilFont), so
// a text component finds its font without knowing which scene it is in.
struct FontSet {
  std::shared_ptr<Font> SinhalaFont;
  std::shared_ptr<Font> EnglishFont;
  std::shared_ptr<Font> TamilFont;

  // The face of language `languageId`; none for an unknown language.
  [[nodiscard]] std::shared_ptr<Font> For(int languageId) const;

  // The game's own three faces, made once and shared by every scene.
  [[nodiscard]] static const FontSet& Game();
};

}  // namespace brisko
