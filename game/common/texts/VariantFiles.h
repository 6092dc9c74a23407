#pragma once

#include <string_view>

namespace brisko::variant_files {

// The Sinhala and Tamil texts written in Unicode in game/common/texts/sinhala.txt and
// game/common/texts/tamil.txt, as the build stored them in their legacy bytes. A row of
// the text table whose variant is nullptr takes its text from here; rows
// written with byte escapes keep theirs. Each list ends with an empty name.
struct FileVariant {
  std::string_view name;
  const char* text;
};

inline constexpr FileVariant kSinhala[] = {
#include "texts/SinhalaVariants.inc"
    {"", nullptr},
};

inline constexpr FileVariant kTamil[] = {
#include "texts/TamilVariants.inc"
    {"", nullptr},
};

}  // namespace brisko::variant_files
