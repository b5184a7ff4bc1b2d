#include "survey_points.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

constexpr double kSiteCorner = 1e6;
constexpr double kLineLength = 3.0;  // metres, three point spacings
// The database's fixed grid of blocks and the least block size.
constexpr int kBlocksPerSide = 25;
constexpr double kLeastBlock = 100.0;

// The cells of a grid of side by side cells holding each point.
std::vector<std::vector<int>> PointsByCell(const tSurvey& survey, int cellsPerSide) {
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(cellsPerSide) * cellsPerSide);
    const double cell = survey.side / cellsPerSide;
    for (int i = 0; i < static_cast<int>(survey.points.size()); ++i) {
        const tSurveyPoint& p = survey.points[static_cast<std::size_t>(i)];
        const int column = std::min(static_cast<int>((p.east - survey.west) / cell), cellsPerSide - 1);
        const int row = std::min(static_cast<int>((p.north - survey.south) / cell), cellsPerSide - 1);
        cells[static_cast<std::size_t>(row) * cellsPerSide + column].push_back(i);
    }
    return cells;
}

// From the cell's first point to the point of the cell nearest to the line
// length away from it; none in a cell of fewer than two points.
bool LineInCell(const tSurvey& survey, const std::vector<int>& cell, tFeatureLine& line) {
    if (cell.size() < 2)
        return false;
    const tSurveyPoint& a = survey.points[static_cast<std::size_t>(cell[0])];
    double best = INFINITY;
    for (std::size_t k = 1; k < cell.size(); ++k) {
        const tSurveyPoint& b = survey.points[static_cast<std::size_t>(cell[k])];
        const double miss = std::fabs(std::hypot(b.east - a.east, b.north - a.north) - kLineLength);
        if (miss < best) {
            best = miss;
            line = {cell[0], cell[k]};
        }
    }
    return true;
}

// The block of the database's rounded block formula: the position clamped
// into the grid, its offset from the grid's corner rounded up at half a
// millimetre, whole blocks counted.
int BlockIndex(double v, double low, double high, double block) {
    v = std::max(low, std::min(v, high - 1));
    return static_cast<int>(std::floor(((v - low) * 1000 + 0.5) / 1000 / block)) % kBlocksPerSide;
}

}  // namespace

tSurvey MakeSurvey(int points, int lines, unsigned seed) {
    tSurvey survey;
    survey.side = std::sqrt(static_cast<double>(points));
    survey.west = kSiteCorner;
    survey.south = kSiteCorner;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(0.0, survey.side);
    survey.points.resize(static_cast<std::size_t>(points));
    for (tSurveyPoint& p : survey.points) {
        p.east = survey.west + along(random);
        p.north = survey.south + along(random);
    }
    if (lines == 0)
        return survey;
    // A quarter more cells than lines, for the few cells too sparse for one.
    const int cellsPerSide = static_cast<int>(std::ceil(std::sqrt(1.25 * lines)));
    const std::vector<std::vector<int>> cells = PointsByCell(survey, cellsPerSide);
    // Cells taken evenly over the site, in a stride prime to their count.
    const std::size_t count = cells.size();
    std::size_t stride = 7919;
    while (std::gcd(stride, count) != 1)
        ++stride;
    tFeatureLine line;
    for (std::size_t k = 0; k < count && static_cast<int>(survey.lines.size()) < lines; ++k)
        if (LineInCell(survey, cells[k * stride % count], line))
            survey.lines.push_back(line);
    return survey;
}

// Whole metres, as a user types them: the dialog keeps three decimals.
tSiteLayout SiteLayoutOf(const tSurvey& survey) {
    return {std::round(survey.west + survey.side / 2), std::round(survey.south + survey.side / 2),
            std::ceil(survey.side)};
}

// A new database's blocks are 1.2247 times its diameter over 25, at least
// 100 units, in a grid of 25 by 25 centred on the site; a point's block is
// 1 + column + 25 x row, the column counted along y (east) and the row along
// x (north). Each block keeps its points in a chain of buckets of 500, filled
// in the order the points were added, and a walk of the whole database takes
// the blocks in ascending number (every block holding a point lies inside
// the walk's window, the points' limits widened by a block).
std::vector<int> DatabaseWalkOrder(const tSurvey& survey) {
    const tSiteLayout layout = SiteLayoutOf(survey);
    const double block = std::max(layout.diameter * 1.2247 / kBlocksPerSide, kLeastBlock);
    const double minY = layout.centreY - kBlocksPerSide * block / 2;
    const double minX = layout.centreX - kBlocksPerSide * block / 2;
    const double maxY = minY + kBlocksPerSide * block;
    const double maxX = minX + kBlocksPerSide * block;
    std::vector<int> blocks(survey.points.size());
    for (std::size_t i = 0; i < survey.points.size(); ++i) {
        const tSurveyPoint& p = survey.points[i];
        blocks[i] = 1 + BlockIndex(p.east, minY, maxY, block) +
                    kBlocksPerSide * BlockIndex(p.north, minX, maxX, block);
    }
    std::vector<int> order(survey.points.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return blocks[static_cast<std::size_t>(a)] < blocks[static_cast<std::size_t>(b)];
    });
    return order;
}
