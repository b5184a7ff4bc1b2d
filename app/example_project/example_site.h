#pragma once
// The example site's layout and ground, shared by the makers of its drawing,
// its point database and its road: local metres around (5000, 5000).

#include <cmath>

namespace example_site {

// A square of 80 m around the centre.
constexpr double kCentreX = 5000;
constexpr double kCentreY = 5000;
constexpr double kHalf = 40;

// The ground falls 3 m across the site to the south-east, with a low mound
// west of the building so that the contours bend. x is the easting, y the
// northing.
inline double Height(double x, double y) {
    const double dx = x - (kCentreX - 15), dy = y - (kCentreY + 10);
    return 102.5 - 0.025 * (x - kCentreX) + 0.0125 * (y - kCentreY) +
           1.2 * std::exp(-(dx * dx + dy * dy) / 800);
}

}  // namespace example_site
