#include "cad/base/cad_distances.h"

#include <algorithm>
#include <cmath>

double cadChebyshevDistance(double a1, double a2, double b1, double b2) {
    return std::max(std::abs(a1 - b1), std::abs(a2 - b2));
}

double cadManhattanDistance(double a1, double a2, double b1, double b2) {
    return std::abs(a1 - b1) + std::abs(a2 - b2);
}

double cadDistance(double a1, double a2, double b1, double b2) {
    // hypot: no overflow of the squares for far-apart points.
    return std::hypot(a1 - b1, a2 - b2);
}
