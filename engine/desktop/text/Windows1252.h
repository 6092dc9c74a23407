#pragma once

namespace brisko {

// The code point Windows-1252 gives byte 0x80-0x9F, where Latin-1 has only
// control codes; 0 for the five bytes it leaves undefined and for any other byte.
[[nodiscard]] char32_t Windows1252CodePoint(unsigned char byte);

}  // namespace brisko
