/*
 * Maps one text byte to a code point: bytes outside 0x80..0x9F pass through, the rest are looked
 * up in a 32-entry table.
 */
#include "frontend/text/ByteCodePoints.h"

namespace brisko {

namespace {

// Windows-1252 for 0x80..0x9F; 0 where it assigns nothing.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t CodePointOfByte(unsigned char byte) {
  if (byte < 0x80 || byte > 0x9F) return byte;
  // Byte 0x92 reads entry 18, 0x2019; 0x81 reads 0 and comes back as 0x81.
  const char32_t mapped = kWindows1252[byte - 0x80];
  return mapped != 0 ? mapped : byte;
}

}  // namespace brisko
