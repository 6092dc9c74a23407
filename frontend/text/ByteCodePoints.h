#pragma once

namespace brisko {

// The code point a text byte is drawn as: Windows-1252 for 0x80-0x9F (so
// the byte 0x92 of "don't" is the typographic apostrophe U+2019), Latin-1
// for every other byte. The five bytes 1252 leaves unassigned stay as they
// are. Legacy 8-bit fonts put letters on both kinds of place.
[[nodiscard]] char32_t CodePointOfByte(unsigned char byte);

}  // namespace brisko
