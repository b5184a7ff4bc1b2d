/*
 * Cuts an angle to whole degrees, then to one turn, then scales it: 725.9 leaves 5 and gives 50.
 */
#include "road_text_turn.h"

#include <cmath>

#include "road_pixel.h"

int TextTurnTenths(double degrees) {
    return TruncatedPixel(std::fmod(std::trunc(degrees), 360.0)) * 10;
}
