#include "cad/store/pattern_walk.h"

bool cadRectsOverlap(const double rect[4], const double extents[4]) {
    return !(extents[2] < rect[0] || extents[3] < rect[1] || extents[0] > rect[2] || extents[1] > rect[3]);
}

bool cadKindFilterMatches(std::uint8_t code, std::uint8_t summary) {
    // Any mark from 1 to 7; mark 7 counts too, so its objects are never skipped.
    if (code == 100)
        return (summary & 0xFE) != 0;
    return (summary >> (code % 8)) & 1;
}
