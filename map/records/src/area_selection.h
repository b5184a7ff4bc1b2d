#pragma once
// A theme's objects selected by an area: an object is found when one of its
// stored points, reference point or vertex, lies inside the area or on its
// border; the flags then change by the mode of "Process Current Selection".

#include <vector>

class CTheme;

// xy: the area's points as x, y pairs in drawing coordinates. Only the
// objects near the area are read, but for intersecting, which must unselect
// every object outside.
void mapSelectInArea(CTheme& theme, const std::vector<double>& xy, int mode);
