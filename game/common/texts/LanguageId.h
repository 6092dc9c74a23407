#pragma once

namespace brisko {

// The player's language, as ScoreManager::LanID holds it and "L_V" stores
// it. Sinhala and Tamil texts are 8-bit texts in legacy font encodings, so a
// text is always shown in its own language's font.
struct LanguageId {
  static constexpr int kSinhala = 0;
  static constexpr int kEnglish = 1;
  static constexpr int kTamil = 2;
  static constexpr int kCount = 3;

  [[nodiscard]] static constexpr bool Known(int id) { return id >= 0 && id < kCount; }
};

}  // namespace brisko
