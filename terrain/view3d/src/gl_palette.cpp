/*
 * Builds a palette by treating each index as packed colour fields and stretching each field to 0
 * to 255.
 */
#include "gl_palette.h"

namespace {

BYTE Channel(unsigned index, int bits, int shift) {
    // Without bits top would be 0 and the division below would fail.
    if (bits <= 0)
        return 0;
    const unsigned top = (1u << bits) - 1;
    // Multiplying first keeps the precision: a 3-bit field of 5 gives 5 * 255 / 7 = 182, and 7
    // gives 255.
    return static_cast<BYTE>(((index >> shift) & top) * 255 / top);
}

}  // namespace

std::vector<COLORREF> GLPaletteColours(const PIXELFORMATDESCRIPTOR& format) {
    std::vector<COLORREF> colours;
    // An indexed display holds at most 256 colours.
    if ((format.dwFlags & PFD_NEED_PALETTE) == 0 || format.cColorBits > 8)
        return colours;
    const unsigned count = 1u << format.cColorBits;
    colours.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        colours.push_back(RGB(Channel(i, format.cRedBits, format.cRedShift),
                              Channel(i, format.cGreenBits, format.cGreenShift),
                              Channel(i, format.cBlueBits, format.cBlueShift)));
    return colours;
}
