#pragma once
// The words the CAD window takes a theme's colours and hatches by: a number
// with the direct-colour flag is an RGB colour, one without is a pen; a
// hatch is its pattern index under the hatch mark, and its pen and scale
// travel in the polyline header's last argument.

#include <cstdint>
#include <cstring>

#include "platform/win/windefs.h"

// An RGB colour as the CAD window takes it.
inline long mapColourWord(COLORREF colour) {
    return 0x10000000L | static_cast<long>(colour & 0xFFFFFFu);
}

// The colour word of a hatch pattern; ownColours: drawn in the pattern's
// own colours rather than the hatch pen.
inline long mapHatchWord(int index, bool ownColours) {
    return (static_cast<long>(index) | 0x0F000000L) + (ownColours ? 0x00010000L : 0);
}

// Eight bytes: the 16-bit hatch pen, two unused, the 32-bit scale.
inline double mapHatchCarried(int pen, float scale) {
    unsigned char bytes[8] = {};
    const auto pen16 = static_cast<std::uint16_t>(pen);
    std::memcpy(bytes, &pen16, sizeof pen16);
    std::memcpy(bytes + 4, &scale, sizeof scale);
    double carried = 0;
    std::memcpy(&carried, bytes, sizeof carried);
    return carried;
}
