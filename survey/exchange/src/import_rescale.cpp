/*
 * Works out the square that an import needs and enlarges the database grid to hold it. Limits are
 * started empty, widened by each point and turned into a square, which the rescale compares with
 * the present grid. Nothing is done if the grid already holds the square; if the database has
 * points, the new grid covers the old one too.
 */
#include "survey/exchange/import_rescale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "terrain/database_maintenance.h"

namespace {

// Beyond every position, so that the first point sets each limit however far
// out it lies; 2147483647 stretched the square of points all beyond it.
constexpr double kLimitStart = std::numeric_limits<double>::infinity();

// Grows with the coordinate, as rounding errors do: about 0.000001 at 1000000. The added constant
// keeps it above zero at 0.
double Tolerance(double value) {
    return std::fabs(value) * 1e-12 + 1e-12;
}

// Each side of the grid is moved outwards by its tolerance, so a square that just touches the edge
// does not cause a rescale through rounding.
bool Holds(const RRect& grid, const ImportSquare& s) {
    const double half = s.size / 2;
    return grid.maxY + Tolerance(grid.maxY) >= s.centreY + half &&
           grid.minY - Tolerance(grid.minY) <= s.centreY - half &&
           grid.minX - Tolerance(grid.minX) <= s.centreX - half &&
           grid.maxX + Tolerance(grid.maxX) >= s.centreX + half;
}

}  // namespace

void surveyStartSiteLimits(ImportSiteLimits& limits) {
    limits = {kLimitStart, kLimitStart, -kLimitStart, -kLimitStart};
}

void surveyWidenSiteLimits(ImportSiteLimits& limits, double y, double x) {
    // The old limit stands first on purpose: when the comparison with a NaN is false, std::min and
    // std::max return their first argument, so such a coordinate leaves the limits unchanged.
    limits.minY = std::min(limits.minY, y);
    limits.minX = std::min(limits.minX, x);
    limits.maxY = std::max(limits.maxY, y);
    limits.maxX = std::max(limits.maxX, x);
}

std::optional<ImportSquare> surveySiteLimitsSquare(const ImportSiteLimits& limits, double leastSize) {
    // All four still at their starting values means that no point was seen, so there is no square.
    if (limits.minY == kLimitStart && limits.minX == kLimitStart && limits.maxY == -kLimitStart &&
        limits.maxX == -kLimitStart)
        return std::nullopt;
    ImportSquare square;
    square.centreY = std::floor((limits.minY + limits.maxY) / 2);
    square.centreX = std::floor((limits.minX + limits.maxX) / 2);
    square.size =
        std::floor(std::max(std::fabs(limits.maxY - limits.minY), std::fabs(limits.maxX - limits.minX)));
    // Y from 100 to 300 and X from 50 to 80 give the centre 200, 65 and the size 200. A single
    // point gives size 0, which is raised to leastSize here.
    if (square.size <= leastSize)
        square.size = leastSize;
    return square;
}

void surveyRescaleForImport(const ImportSquare& square, double leastRescaleSize) {
    RRect grid;
    double blockSize = 0;
    dbfGetExtents(&grid, blockSize);
    if (Holds(grid, square))
        return;
    ImportSquare laid = square;
    // With points present the old grid is kept inside the new one, and the square is added with
    // its full size on each side of the centre, leaving room around it. A grid of 0 to 1000 both
    // ways and a square of 400 at Y 1200, X 500 give Y 0 to 1600 and X 0 to 1000, so size 1600
    // with centre 800, 500. An empty database takes the square alone.
    if (dbfApproxPointCount() > 0) {
        grid.maxY = std::max(grid.maxY, square.centreY + square.size);
        grid.minY = std::min(grid.minY, square.centreY - square.size);
        grid.minX = std::min(grid.minX, square.centreX - square.size);
        grid.maxX = std::max(grid.maxX, square.centreX + square.size);
        laid.size = std::max(grid.maxY - grid.minY, grid.maxX - grid.minX);
        laid.centreY = (grid.maxY + grid.minY) / 2;
        laid.centreX = (grid.maxX + grid.minX) / 2;
    }
    if (laid.size <= leastRescaleSize)
        laid.size = leastRescaleSize;
    // Values at both ends of the numbers leave a width no grid can be laid
    // on; the database keeps its own and refuses the points it cannot place.
    if (!std::isfinite(laid.centreY) || !std::isfinite(laid.centreX) || !std::isfinite(laid.size))
        return;
    terrainRescaleExisting(laid.centreY, laid.centreX, laid.size, 0);
}
