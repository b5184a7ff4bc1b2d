#include "platform/dwg/od_code_page.h"

namespace {

// The characters of bytes 0x80 to 0x9F, which are not Latin-1's (0 where the byte holds none).
constexpr std::uint16_t kHighBytes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char odCodePage1252(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (unsigned i = 0; i < 32; ++i)
        if (kHighBytes[i] != 0 && kHighBytes[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}
