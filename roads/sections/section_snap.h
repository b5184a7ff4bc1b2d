#pragma once
// The section point nearest to a position, as the section editor and the
// template application pick points.

#include "database/strings/xsection.h"

// The 1-based number of the point nearest to the position in true offset
// and level units (the lower of equal ones); 0 for an empty section.
int roadSnapOffEle(double offset, double elevation, XSECTION* section);
