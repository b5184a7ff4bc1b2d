#pragma once
// Widening the point database for an import: the square the scanned points
// need, and the rescale run when the database's grid does not hold it. It
// runs before the first point is added, so that none lands off the grid.

#include <optional>

#include "survey/entry/survey_settings_exchange.h"

// The square an import's points must fit in.
struct ImportSquare {
    double centreY = 0;
    double centreX = 0;
    double size = 0;
};

// Before a scan: minima at +infinity, maxima at -infinity, so that the
// first point sets them all.
void surveyStartSiteLimits(ImportSiteLimits& limits);
void surveyWidenSiteLimits(ImportSiteLimits& limits, double y, double x);

// The limits' square: centre the floored middle, size the floored larger
// width raised to leastSize when it is not above it. None when the limits
// still hold their start values (the scan found no point).
std::optional<ImportSquare> surveySiteLimitsSquare(const ImportSiteLimits& limits, double leastSize);

// Nothing when the database's grid holds the square. Otherwise a database
// with points has its grid widened to take in the square's centre plus and
// minus the whole size, an empty one takes the square alone; the size is
// raised to leastRescaleSize when it is not above it, and the database is
// laid out again on that square, its points and lines kept. A square whose
// width is beyond the numbers leaves the database as it is.
void surveyRescaleForImport(const ImportSquare& square, double leastRescaleSize = 0);
