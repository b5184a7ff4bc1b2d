/*
 * Reduces texture sides in place, to powers of two or by halving.
 */
#include "view_texture_size.h"

#include <algorithm>

namespace {

int PowerOfTwoBelow(int side) {
    int power = 1;
    // 100 gives 64, 64 stays 64, and zero or less gives 1.
    while (power <= side / 2)
        power *= 2;
    return power;
}

}  // namespace

void TexturePowerOfTwoSize(int& width, int& height) {
    width = PowerOfTwoBelow(width);
    height = PowerOfTwoBelow(height);
}

void TextureFitSize(int& width, int& height, int maxSize) {
    if (maxSize < 1 || std::max(width, height) <= maxSize)
        return;
    int& larger = width > height ? width : height;
    int& other = width > height ? height : width;
    int halvings = 0;
    while (larger > maxSize) {
        larger /= 2;
        ++halvings;
    }
    // With maxSize 1024, 3000 by 10 halves twice to 750 by 2.
    other = std::max(1, other >> std::min(halvings, 30));
}
