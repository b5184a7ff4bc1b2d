/*
 * One shared generator, seeded with 1 at first, gives repeatable draws from 0 to n - 1; n must be
 * positive.
 */
#include "map/themes/legend_colours.h"

#include <random>

namespace {

std::mt19937& generator() {
    static std::mt19937 random(1u);
    return random;
}

}  // namespace

void mapSeedLegendColours(unsigned seed) {
    generator().seed(seed);
}

int mapLegendRandom(int n) {
    return static_cast<int>(generator()() % static_cast<unsigned>(n));
}
