#pragma once
// The example site's design surfaces beside its ground: a level pad south of
// the building, to be set against the ground for its cut and fill, and a
// pond dug north-east of it, a closed basin for the water it holds.

namespace example_surfaces {

constexpr unsigned short kPadSurface = 4;
constexpr double kPadLevel = 102.0;
// The pad's extent, easting and northing, and its points along each.
constexpr double kPadWest = 4970, kPadEast = 5030, kPadSouth = 4965, kPadNorth = 4995;
constexpr int kPadColumns = 4, kPadRows = 3;

// The pond: its bottom at the centre, an inner ring of six points 10 m out
// and an outer ring of six 20 m out, turned by 30 degrees, at its rim.
constexpr unsigned short kPondSurface = 5;
constexpr double kPondEast = 5022, kPondNorth = 5016;
constexpr double kPondBottom = 98.0, kPondInner = 99.0, kPondRim = 100.0;
constexpr double kPondInnerRadius = 10, kPondRimRadius = 20;

}  // namespace example_surfaces

// Add the pad's points, row by row from the south, with its edge as break
// lines, and the pond's points to the open point database.
bool AddExamplePad();
bool AddExamplePond();
