#pragma once

namespace brisko {

// The three languages' font files, as the build puts them in the asset
// folder: DejaVu Sans for English, the legacy 8-bit Sinhala font the build
// makes, and TSCu Paranar (TSCII) for Tamil. Labels name them; the text back
// end checks at start that they are there.
struct FontFiles {
  static constexpr const char* kSinhala = "fonts/Sinhala.ttf";
  static constexpr const char* kEnglish = "fonts/DejaVuSans.ttf";
  static constexpr const char* kTamil = "fonts/Tamil.ttf";
};

}  // namespace brisko
